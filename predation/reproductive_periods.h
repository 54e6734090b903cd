// SPDX-License-Identifier: GPL-3.0-or-later
// Reproductive periods of each reproductive female i (file sex code "F",
// fecundity not 0), from her ages at the first and last oviposition and her
// longevity, and what she ate in each:
//   TPOP(i) = first oviposition age, TPOPCon(i) = Σ consumption, ages 0..TPOP-1
//   OviP(i) = last - first + time unit, OviCon(i) = Σ consumption, ages first..last
//   PostP(i) = longevity - last - time unit, PostCon(i) = Σ consumption, ages last+1..longevity
// with the mean, SD and SE of each measure over the N reproductive females.
#pragma once

#include "store/print_layout.h"
#include "store/cohort_store.h"

namespace kolmar {

// Per-female periods and consumption (every value from zero), and
// ReproFemaleCount. Consumption is summed over the ages of the female's life
// that fall in each period.
void computeReproductivePeriods(CohortStore& s);

// Sum, sum of squares, mean (N > 0), variance, SD and SE (N > 1) of the six
// measures, as every statistic of the life table (a variance is 0 when all
// values are equal); the values that do not exist for N are left at 0.
void CalculateMeanSEofAPOPandTPOPConsume(CohortStore& s);

// The table of the periods of the reproductive females (data-file sex code
// "F") with n, Mean, SD and SE rows and the legend, every line from Tab(5).
void printReproductivePeriods(Printer& p, const CohortStore& s);

} // namespace kolmar
