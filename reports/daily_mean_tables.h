// SPDX-License-Identifier: GPL-3.0-or-later
// The two tables of mean daily consumption per stage and its weighting
// coefficient that close the main report's statistics:
//   Da(j) = mean consumption in stage j / mean duration of stage j (plain
//           stage means; the adult columns per sex),
//   D(j)  = z(j)/s(j) (weighted by survival),
//   w(j)  = daily mean of column j / the largest daily mean,
// each closed by the check sum Sum[Sum[d(j)*s(x,j)]], which equals C0 for D(j).
// The values are those of DaTable and DjTable (consumption/daily_mean_consumption).
#pragma once

#include "store/cohort_store.h"

namespace kolmar {

// Writes DaTable: "Mean daily consumption rate Da(j) and weighting coefficient".
void PrintDailyMeanConsumptionBasedonMeans(CohortStore& s);

// Writes DjTable: "Mean daily consumption rate D(j) and weighting coefficient".
void PrintWeighingCoefBasedOnMatricesZandS(CohortStore& s);

} // namespace kolmar
