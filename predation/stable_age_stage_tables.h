// SPDX-License-Identifier: GPL-3.0-or-later
// Stable age-stage tables: the stable age-stage distribution a(x,j) of a
// population of total size 1, and its product a(x,j) c(x,j) with the age-stage
// consumption rate, whose total is the stable predation rate
//   ψ = Σ_x Σ_j a(x,j) c(x,j)   (x = 0..MaxAge, j = 1..m+1),   ω = λ ψ.
#pragma once

#include <string>

#include "store/cohort_store.h"

namespace kolmar {

// OutputBase & "_0D_Stable age-stage distribution.txt".
void PrintSASD(CohortStore& s);

// OutputBase & "_0E_Stable age-stage predation rate.txt"; sets PsiTable.
void PrintProductOfSASDandCxj(CohortStore& s);

// The table printers: round printMatrix in place, then print it as the next
// table (TableNo as already counted). The distribution table rounds to 4
// decimals; the predation table by bands (below 1: 4 decimals, below 100: 2,
// below 10000: 0, from 10000 on unchanged) and adds the ψ and ω lines.
std::string printDistributionTable(CohortStore& s, Grid<double>& printMatrix, const std::string& tableTitle);
std::string printPredationTable(CohortStore& s, Grid<double>& printMatrix, const std::string& tableTitle);

// A value of the predation table rounded by its band.
double roundPredationCell(double v);

// Both tables, when step 3 or 3a has run (SasdRead); nothing otherwise.
void writeStableAgeStageTables(CohortStore& s);

} // namespace kolmar
