// SPDX-License-Identifier: GPL-3.0-or-later
// Whole lives: longevity, stage duration extremes, daily consumption by age
// and effective predators.
//
// With u = TimeUnit and L(i) the life span of individual i in time units (the
// absolute durations up to and including the stage of death):
//   IndLongevityUnits(i) = L(i),  IndLongevity(i) = u·L(i),  LongevityStat over u·L(i)
//   StageDurMax/Min(j)   extremes of u·d(i,j) over those that completed stage j
//   FemaleAdultDurMax, MaleAdultDurMax   largest adult duration per sex
//   AliveCount(x)        individuals alive at age x, that is x <= L(i) - 1
//   DailyConsStat(x)     consumption at age x over the living (those that ate
//                        nothing count with 0): Mean, SD, SE
//   MaxDailyConsumption  largest daily value of the living
//   AgeDailySum(x)       Σ_i c(i,x) over every individual, x < MaxReadAge (the
//                        value after the last age counts, the end mark -1 not);
//                        AgeDailySumTotal = Σ_x of it, in age order
//   TotalConsumption(i)  Σ_x consumption of i;  TotalConsMax its largest value
//   Female/Male TotalMax, TotalMin, AdultConsMax, AdultConsMin; AdultConsMax/Min
//                        over both sexes; NTotalMax over the N individuals
//   EffectivePredators   Np: individuals with TotalConsumption > 0
//   EffectiveSum         their consumption;  MeanEffectivePredation = EffectiveSum / Np
//
// Everything is cleared first, so a value that does not exist is 0 and a
// writer tells it apart by a count:
//   - a sex absent from the cohort (FemaleEntrants == 0 or MaleEntrants == 0 after
//     life01, the same as FemaleCount / MaleCount after the checks): its extremes are 0;
//     AdultConsMax/Min start from the first adult of either sex, so they exist
//     whenever AdultEntrants > 0;
//   - a stage that nobody completed (DurStat(j).N == 0): StageDurMax/Min(j) are 0;
//   - no effective predator (EffectivePredators == 0): MeanEffectivePredation is 0;
//   - a cohort of one (CohortSize == 1): LongevityStat SD and SE are 0;
//   - an age with AliveCount(x) <= 1: DailyConsStat(x) SD and SE are 0
//     (and Mean 0 when AliveCount(x) == 0).
#pragma once

#include "store/cohort_store.h"

namespace kolmar {

void life10(CohortStore& s);

} // namespace kolmar
