// SPDX-License-Identifier: GPL-3.0-or-later
// A generated cohort opened as in step 1 and analysed by the Basic Run, with
// the companion life table of a seeded egg schedule, in a temporary folder.
#pragma once

#include <string>

#include "store/cohort_store.h"
#include "support/companion_files.h"
#include "support/test_support.h"

namespace kolmar::test {

struct PredationCohort {
    TempDir dir;
    CohortStore s;
    CompanionLifeTable t;
    std::string file10, file10A;

    // feedFrom: the first stage that eats (1 makes age 0 consume).
    explicit PredationCohort(unsigned seed = 7, int feedFrom = 1, int cohortSize = 25);

    // Writes text as a companion file in the folder and returns its path.
    std::string companion(const std::string& name, const std::string& text) const;
    // How many result files of steps 3 and 3a and of the stable age-stage
    // tables are in the folder.
    int predationFileCount() const;
};

} // namespace kolmar::test
