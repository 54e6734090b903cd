// SPDX-License-Identifier: GPL-3.0-or-later
// The stage duration table: for each individual i the time it spent in each
// stage j (in days, "d" where it died), its pre-adult duration and its
// longevity, then N, mean, extremes, S.D. and S.E. of every column. The first
// section of the main report.
#pragma once

#include "store/cohort_store.h"

namespace kolmar {

// Appends "Stage duration of each individual" to the open main report
// (one part, or two when the m + 2 columns do not fit on one page).
void life11(CohortStore& s);

} // namespace kolmar
