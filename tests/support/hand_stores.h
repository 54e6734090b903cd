// SPDX-License-Identifier: GPL-3.0-or-later
// Cohort stores laid out by hand for the tests of the result tables and
// their windows: no data file, no Basic Run.
#pragma once

#include "store/cohort_store.h"

namespace kolmar::test {

// m = 4 (Egg, Larv, Pupa, Fema; Male as the second sex's adult), ages 0..3,
// every stage column spanning all ages.
CohortStore fourStageHandStore();

// m stages "St1".."Stm" of the project "Predatory mite on spider mites",
// each completed by 4 individuals in j + 0.125 on average, SD 0.75 (SE 0.375).
CohortStore stageMeansStore(int m);

} // namespace kolmar::test
