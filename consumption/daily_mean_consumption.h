// SPDX-License-Identifier: GPL-3.0-or-later
// Mean daily consumption per stage and its weighting coefficient, per stage
// column j = 1..m+1 (m = StageCount; m female adults, m+1 male adults):
//
//   n(j)   individuals: n for stage 1, those that completed stage j-1 for the
//          other pre-adult stages, the female and the male adults
//   Da(j)  = mean consumption in stage j / mean duration of stage j (the
//          stage statistics of life01; the adult columns per sex); it does
//          not exist where the mean duration is 0               (DaTable)
//   D(j)   = z(j)/s(j) of life04, 0 where not finite; it exists for stage 1
//          and wherever n(j) is not 0                           (DjTable)
//   largest  the first column whose daily mean is strictly greater than every
//            earlier one (a tie keeps the earlier); none when no daily mean
//            is positive (Da(j) only over the columns where it exists)
//   w(j)   = d(j) / largest
//   checkSum = Σ_x Σ_j d(j)·s(x,j), age after age, over the columns that take
//              part; for D(j) it equals C0
//
// Needs the stage statistics, s(x,j) and D(j) (life01, life03, life04).
#pragma once

#include "store/cohort_store.h"

namespace kolmar {

DailyMeanTable dailyMeansOfStageMeans(const CohortStore& s); // Da(j)
DailyMeanTable dailyMeansOfMatrices(const CohortStore& s);   // D(j)

// Both tables into DaTable and DjTable.
void computeDailyMeanTables(CohortStore& s);

} // namespace kolmar
