// SPDX-License-Identifier: GPL-3.0-or-later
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

// The parts of the section, in the order life06 writes them.
void writeBasicStatisticsHeading(CohortStore& s);            // page, title and column header
void writeStageDurationsOfAll(CohortStore& s);               // stage durations, all individuals
void writeStageDurationsPerSexType(CohortStore& s);          // stage durations per sex type
void writeDevelopmentTimesOfAll(CohortStore& s);             // development time from stage 1, all
void writeDevelopmentTimesPerSexType(CohortStore& s);        // development time from stage 1 per sex type
void writeSpecialGroupDevelopmentTime(CohortStore& s);       // development time of the special grouping
void writeSpecialGroupDevelopmentPerSexType(CohortStore& s); // the special grouping per sex type (no statistic)
void writeStageConsumptionOfAll(CohortStore& s);             // consumption per stage, all
void writeStageConsumptionPerSexType(CohortStore& s);        // consumption per stage and sex type
void writeSpecialGroupConsumptionOfAll(CohortStore& s);      // consumption of the special grouping, all
void writeSpecialGroupConsumptionPerSexType(CohortStore& s); // consumption of the special grouping per sex type
void writePreadultConsumptionPerSexType(CohortStore& s);     // pre-adult consumption per sex type
void writeTotalConsumption(CohortStore& s);                  // total consumption per sex type and all
void writeStageDailyConsumptionFile(CohortStore& s);         // the file "_00.txt"

} // namespace kolmar
