// SPDX-License-Identifier: GPL-3.0-or-later
// The daily predation table: for each individual i its consumption at every
// age x ("d" at the age after its last one, "-" beyond) and its lifetime total,
// then per age the number alive, the sum, mean, S.D. and S.E. of the daily
// consumption, and the cohort's maximum rates and effective predators. Pages
// of ten ages each; the fourth section of the main report.
#pragma once

#include "store/cohort_store.h"

namespace kolmar {

// Appends "Daily predation rate of each individual" to the open main report.
void life12(CohortStore& s);

} // namespace kolmar
