// The age-stage matrix report and the quantities it finishes:
//   l(x) = sum_j s(x,j),  l(x)c(x) = sum_j c(x,j) s(x,j),  c(x) = l(x)c(x) / l(x),
//   b(x,j) = s(x,j) c(x,j),  z(j) = sum_x b(x,j),  C0 = sum_x sum_j b(x,j),
//   D(j) = z(j) / s(j),  the stage and age totals of T(x,j),
// and the section of the main report with the matrices N, C, B, the z(j),
// s(j) and D(j) tables, matrix T with its totals, matrix S and the l(x) table.
#pragma once

#include <string>

#include "store/cohort_store.h"

namespace kolmar {

// ---- Computations (no output) ---------------------------------------------

// StageEntrants(j, 0..2): individuals "F", "M", "N" with a duration in stage
// j that is not 0; StageEntrantTotal(j) their sum. Stages j = 1..m.
void countStageEntrants(CohortStore& s);

// l(x), AgeAxis(x) = x, l(x)c(x), its running sum CumLxCx, SumLxCx and c(x)
// for x = 0..MaxAge (c(x) = 0 where l(x) = 0).
void computeAgeNetConsumption(CohortStore& s);

// b(x,j) for x = 0..MaxAge, j = 1..m+1; z(j); ZPreadult = z(1) + ... + z(m-1);
// ZAdult = z(m) + z(m+1). Leaves C0 alone.
void computeStageNetConsumption(CohortStore& s);

// StageTotalConsumption(1..m+3), AgeTotalConsumption(x) and
// TotalCohortConsumption from T(x,j).
void computeTotalConsumption(CohortStore& s);

// Everything above, then C0 = sum of all b(x,j) and D(j) = z(j)/s(j)
// (0 where s(j) = 0). Every accumulator is cleared first, so a store can be
// computed again. Needs n(x,j), c(x,j), s(x,j), T(x,j) and s(j).
void computeNetConsumption(CohortStore& s);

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

// Computes the quantities above, shortens the stage names and writes the
// whole section to the main report.
void life04(CohortStore& s);

} // namespace kolmar
