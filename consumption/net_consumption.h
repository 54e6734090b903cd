// SPDX-License-Identifier: GPL-3.0-or-later
// The cohort's net consumption, from the age-stage matrices (m = StageCount,
// columns j = 1..m+1, ages x = 0..MaxAge):
//
// life04, the net consumption by age and stage:
//   StageEntrants(j, 0..2)  individuals "F", "M", "N" with a duration in stage j
//                           that is not 0; StageEntrantTotal(j) their sum (j = 1..m)
//   l(x)      = Σ_j s(x,j)                                       (Lx)
//   l(x)c(x)  = Σ_j c(x,j)·s(x,j)                                (LxCx)
//   c(x)      = l(x)c(x) / l(x), 0 where l(x) = 0                (Cx)
//   SumLxCx   = Σ_x l(x)c(x), the net consumption rate by age
//   b(x,j)    = s(x,j)·c(x,j)                                    (Bxj)
//   z(j)      = Σ_x b(x,j)                                       (Zj, copied to ZjChart)
//   ZPreadult = z(1) + ... + z(m-1),  ZAdult = z(m) + z(m+1)
//   C0        = Σ_x Σ_j b(x,j)
//   D(j)      = z(j) / s(j), 0 where s(j) = 0                    (Dj)
//   SumSj     = Σ_j s(j), the mean longevity;  SumDjSj = Σ_j D(j)·s(j), C0 again
//   StageTotalConsumption(j) = Σ_x T(x,j); slot m+2 both adult columns, m+3
//             the pre-adult stages; AgeTotalConsumption(x) = Σ_j T(x,j) and
//             TotalCohortConsumption = Σ_x of it
//
// life05, the cumulative net consumption by age:
//   AgeAxis(x) = x,  CumLxCx(x) = Σ_{y<=x} l(y)c(y)
//
// CalStageDailyConsump, per stage column j (m+2 both adult columns, m+3 all
// pre-adult stages):
//   StageIndDays(j)          Σ_x n(x,j), individual-days spent in the column
//   Tj(j)                    Σ_x T(x,j), consumption in the column: life04's
//                            StageTotalConsumption(j) for j <= m+2; for m+3 one
//                            running sum, stage after stage, each over its ages
//   StageDailyConsumption(j) Tj(j) / StageIndDays(j), and its copy StageDailyConsumptionKept;
//                            0 for a column without individual-days
//   ConsStat(m+3).Mean       replaced by Tj(m+3) / CohortSize when the pre-adult
//                            columns have individual-days
//
// Every accumulator is cleared first, so a store can be computed again.
// Needs n(x,j), c(x,j), s(x,j), T(x,j) and s(j) (life03); CalStageDailyConsump
// also life04's totals.
#pragma once

#include "store/cohort_store.h"

namespace kolmar {

void countStageEntrants(CohortStore& s);
void computeAgeNetConsumption(CohortStore& s);   // l(x), l(x)c(x), c(x), SumLxCx
void computeStageNetConsumption(CohortStore& s); // b(x,j), z(j), ZPreadult, ZAdult, C0, D(j), SumSj, SumDjSj, ZjChart
void computeTotalConsumption(CohortStore& s);    // the stage and age totals of T(x,j)

// All four above, entering "life04" in the flow record.
void life04(CohortStore& s);

void life05(CohortStore& s);
void CalStageDailyConsump(CohortStore& s);

} // namespace kolmar
