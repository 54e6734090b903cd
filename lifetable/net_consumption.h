// Age-specific net consumption and stage daily consumption.
//
// life05, by age x = 0..MaxAge:
//   l(x)c(x) = Σ_{j=1..m+1} c(x,j)·s(x,j)      (LxCx)
//   c(x)     = l(x)c(x) / l(x)                 (Cx; l(x) = Lx is read, 0 where l(x) = 0)
//   Σ_x l(x)c(x)                                (SumLxCx, the net consumption rate by age)
//   AgeAxis(x) = x
//
// CalStageDailyConsump, per stage column j (m+2 both adult columns, m+3 all
// pre-adult stages):
//   StageIndDays(j)          Σ_x n(x,j), individual-days spent in the column
//   Tj(j)                    Σ_x T(x,j), consumption in the column
//   StageDailyConsumption(j) Tj(j) / StageIndDays(j), and its copy StageDailyConsumptionKept;
//                            0 for a column without individual-days
//   ConsStat(m+3).Mean       replaced by Tj(m+3) / CohortSize when the pre-adult
//                            columns have individual-days
#pragma once

#include "store/cohort_store.h"

namespace kolmar {

void life05(CohortStore& s);
void CalStageDailyConsump(CohortStore& s);

} // namespace kolmar
