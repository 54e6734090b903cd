// SPDX-License-Identifier: GPL-3.0-or-later
// The figure and data files of the age-stage life table, for plotting and for
// other programs: l(x), c(x), l(x)c(x) and its cumulative sum with the spread
// of the daily consumption; the matrices c(x,j), b(x,j) and T(x,j) as
// columns; the c(x,j) list read by the predation and simulation programs; and
// the cohort's total consumption at each age.
#pragma once

#include "store/cohort_store.h"

namespace kolmar {

// Writes the six files below in order.
void life07(CohortStore& s);

// "_2_Fig_Age_lx_Kx_qx.txt": age, l(x), c(x), l(x)c(x), cumulative C0, SD and
// SE of the daily consumption.
void writeAgeSpecificCurvesFile(CohortStore& s);
// "_1_Fig_Cxj.txt": c(x,j) as columns.
void writeCxjColumnsFile(CohortStore& s);
// "_1_Fig_Bxj.txt": b(x,j) as columns.
void writeBxjColumnsFile(CohortStore& s);
// "_17_Cxj_For_Predation and Praxen.txt": c(x,j) over each stage's age range,
// five values to a line.
void writeCxjListFile(CohortStore& s);
// "_Age-specific_Total_pred.txt": total consumption of the cohort at each age.
void WriteAgeTotalConsumption(CohortStore& s);
// "_3_Fig_Total_age-stage predation.txt": T(x,j) as columns, fraction to 3 decimals.
void writeTxjColumnsFile(CohortStore& s);

} // namespace kolmar
