// Mean daily consumption per stage and its weighting coefficient, two tables
// of the main report:
//   Da(j) = mean consumption in stage j / mean duration of stage j (plain
//           stage means; the adult columns per sex),
//   D(j)  = z(j)/s(j) (weighted by survival),
//   w(j)  = daily mean of column j / the largest daily mean,
// each closed by the check sum Sum[Sum[d(j)*s(x,j)]], which equals C0 for D(j).
#pragma once

#include "store/cohort_store.h"

namespace kolmar {

// Computes Da(j), MaxDailyRate and MaxDailyStage and writes the table
// "Mean daily consumption rate Da(j) and weighting coefficient".
void PrintDailyMeanConsumptionBasedonMeans(CohortStore& s);

// Computes MaxDailyRate and MaxDailyStage from D(j) and writes the table
// "Mean daily consumption rate D(j) and weighting coefficient".
void PrintWeighingCoefBasedOnMatricesZandS(CohortStore& s);

} // namespace kolmar
