// SPDX-License-Identifier: GPL-3.0-or-later
// The age-stage matrix section of the main report: the matrices N, C, B, the
// z(j), s(j) and D(j) tables, matrix T with its totals, matrix S and the l(x)
// table, printed from the values the store holds (n(x,j), c(x,j), b(x,j),
// z(j), s(j), D(j), C0, l(x), l(x)c(x), c(x) and the totals of T(x,j)).
#pragma once

#include <string>

#include "store/cohort_store.h"

namespace kolmar {

// StageName(1, m) = "Female", StageName(1, m+1) = "Male", and every name of
// the master list for columns 1..m+1 cut to its first 4 characters.
void shortenStageNames(CohortStore& s);

// ---- The report -------------------------------------------------------------

// Title, subtitle and footnote of one matrix table.
struct MatrixTableText {
    std::string title;
    std::string subtitle;
    std::string footnote;
};

// The footnote of matrix C; a table with it is followed by the notes on the
// meanings of c(x,j).
inline constexpr const char* kMatrixCFootnote = " C(x,j) = T(x,j)/N(x,j)";

// Writes printMatrix(x, j), x = 0..MaxAge, j = 1..m+1, as a matrix table on a
// new page of the main report. Cells are rounded to 4 decimals (2 above
// 100000); "-" outside the stage's age range, "0" for a cell that is 0.
void Life04Gosub870(CohortStore& s, const Grid<double>& printMatrix, const MatrixTableText& text);

// The stage-name band of the stage tables.
void PrintStageName(CohortStore& s);

// The z(j), s(j) and D(j) tables.
void PrintStageNetConsumptionRate(CohortStore& s, const std::string& tableTitle);
void PrintSumOfStageSxj(CohortStore& s, const std::string& tableTitle);
void PrintStageWeighingCoef(CohortStore& s, const std::string& tableTitle);

// The table of l(x), c(x), l(x)c(x) and the total consumption by age, with
// its closing notes on C0, Np and P-bar.
void printAgeSpecificTable(CohortStore& s);

// Shortens the stage names and writes the whole section to the main report,
// from the net consumption the life table has computed (life04).
void writeAgeStageMatrices(CohortStore& s);

} // namespace kolmar
