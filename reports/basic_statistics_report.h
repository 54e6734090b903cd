// The basic statistics of life history and consumption: for every stage, the
// development times from the first stage, the special grouping and the whole
// life, the number of individuals N, the mean, S.D. and S.E., first over all
// individuals and then per sex type; and the file "_00.txt" of the daily
// consumption rate of each stage and sex type (mean stage consumption / mean
// stage duration). Ends with the tables of Da(j), D(j) and w(j).
#pragma once

#include "store/cohort_store.h"

namespace kolmar {

// The whole section, "_00.txt" and the two daily mean tables.
void life06(CohortStore& s);

void Life06Gosub160(CohortStore& s);              // page, title and column header
void Life06Gosub290(CohortStore& s);              // stage durations, all individuals
void Life06Gosub690(CohortStore& s);              // stage durations per sex type
void Life06Gosub480(CohortStore& s);              // development time from stage 1, all
void Life06Gosub910(CohortStore& s);              // development time from stage 1 per sex type
void Life06Gosub1140(CohortStore& s);             // development time of the special grouping
void Life06Gosub1320(CohortStore& s);             // the special grouping per sex type (no statistic)
void Life06Gosub1800(CohortStore& s);             // consumption per stage, all (sets ConsStat SE)
void Life06Gosub1990(CohortStore& s);             // consumption per stage and sex type
void Life06Gosub1800SpecialGroup(CohortStore& s); // consumption of the special grouping, all
void Life06Gosub1990SpecialGroup(CohortStore& s); // consumption of the special grouping per sex type
void Life06Gosub1995(CohortStore& s);             // pre-adult consumption per sex type
void Life06Gosub1550(CohortStore& s);             // total consumption per sex type and all
void Life06Gosub1990a(CohortStore& s);            // the file "_00.txt"

void Life06Gosub1745(CohortStore& s); // Tab(5) and 62 "="
void Life06Gosub1740(CohortStore& s); // Tab(5) and 62 "-" under a column header
void Life06Gosub1780(CohortStore& s); // Tab(5) and 62 "-" after a run of rows
void Life06Gosub1760(CohortStore& s); // the column header

} // namespace kolmar
