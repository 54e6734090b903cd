// SPDX-License-Identifier: GPL-3.0-or-later
// The files of the life table, written next to the data file under
// OutputBase (their names in store/output_file_names.h):
//   "_0L_Life table.txt"                       the report (fixed-width font)
//   "_0L1_Life table by age.txt"               x, l(x), m(x), l(x)m(x), R(x)
//   "_0L2_Life table by age-stage.txt"         x, stage, f, s, a, e, v of each
//                                              age-stage with individuals
//   "_10_SASD and Ovip. age_for_KOLMAR.txt"    file no. 10 (steps 3 and 3a)
//   "_10A_SASD and Ovip. age_for_KOLMAR.txt"   file no. 10A
// Files no. 10 and 10A hold, in the order their reader takes the fields:
// five heading fields, λ per time unit of the data (per day when it is one
// day) and its text, a label and a(x,j) for x =
// 0..MaxAge, j = 1..m+1; the cohort size, the number of individual rows and
// one row per individual (serial, sex, longevity, fecundity, first and last
// oviposition age, post-oviposition period = longevity - last - 1, ages and
// periods in time units, 0 for one that laid nothing); then one row per age:
// x, R(x) (no. 10) or x, l(x), m(x), R(x) (no. 10A). Each number is written
// as its 15-significant-digit text where that reads back as the same double,
// else as the shortest text that does (exactNumber); each text quoted with
// its quotes doubled (quotedItem), so that the readers read both back as
// they were.
#pragma once

#include <string>

#include "population/life_table.h"
#include "store/cohort_store.h"
#include "store/output_file_names.h"
#include "store/print_layout.h"

namespace kolmar {

// The 15-significant-digit text of v where it reads back as v, else the
// shortest decimal text that does.
std::string exactNumber(double v);

// The text of file no. 10 (withLxMx false) or 10A; the table must have λ.
std::string lifeTableSasdFile(const CohortStore& s, const LifeTable& t, bool withLxMx);

// The name of stage column j = 1..m+1 in the life-table files and views
// (its whole name, reports/stage_names.h).
std::string lifeTableStageName(const CohortStore& s, int j);

// The report's header and parameter table with their definitions (the
// bootstrap adds its table after them).
void printLifeTableReport(Printer& p, const CohortStore& s, const LifeTable& t);

// The two comma files.
std::string lifeTableByAge(const CohortStore& s, const LifeTable& t);
std::string lifeTableByAgeStage(const CohortStore& s, const LifeTable& t);

// Writes the comma files and, when the table has λ, files no. 10 and 10A.
void writeLifeTableDataFiles(const CohortStore& s, const LifeTable& t);

} // namespace kolmar
