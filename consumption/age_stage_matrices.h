// SPDX-License-Identifier: GPL-3.0-or-later
// The age-stage matrices, rebuilt from the stage durations: an individual is
// in stage j on exactly the ages its record places it there, |d(i,j)|
// consecutive ages, and moves on (or dies) after the last of them.
//   n(x,j)  individuals alive at age x in stage column j (females' adults in m,
//           males' in m+1), n(0,1) = CohortSize
//   g(x,j)  share of n(x,j) still in stage j at age x+1
//   d(x,j)  share of n(x,j) in the next stage at age x+1; d(x,m) holds the
//           males' passage from stage m-1 into their adult column m+1, as a
//           share of n(x,m-1); the rest of n(x,j) dies before age x+1
//           (each share is the count divided by n, rounded once)
//   s(x,j)  = n(x,j) / CohortSize
//   c(x,j)  = T(x,j) / n(x,j)   (0 where n(x,j) = 0)
//   s(j)    = Σ_x s(x,j), the expected time units a newborn spends in column j
//   StageAgeRange(j, 1..2)  first and last age with n(x,j) > 0; (0, -1) for a
//           column nobody reached
// Rows 0..MaxAge (set by life01) and columns 1..m+1 are rewritten; s(j) is
// cleared first, so a store can be computed again.
#pragma once

#include "store/cohort_store.h"

namespace kolmar {

void life03(CohortStore& s);

} // namespace kolmar
