// SPDX-License-Identifier: GPL-3.0-or-later
// A cohort for the chart tests: a generated raw data file with the stages
// Egg, Larva, Pupa and the adults, opened in step 1 and run through the Basic
// Run; step 3a on request, with a companion file of the same cohort.
#pragma once

#include "store/cohort_store.h"
#include "support/cohort_generator.h"
#include "support/test_support.h"

namespace kolmar::test {

CohortSpec chartCohortSpec();

class ChartCohort {
public:
    explicit ChartCohort(const CohortSpec& spec = chartCohortSpec());

    // Step 3a with the companion file 10A made from this cohort.
    void runStep3a();

    TempDir dir;
    CohortStore s;
};

} // namespace kolmar::test
