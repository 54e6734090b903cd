// SPDX-License-Identifier: GPL-3.0-or-later
// Per-individual consumption lists as comma records, one value per listed
// individual, for statistics in other programs: the consumption of each stage
// (of the individuals that survived it, that reached it, of females and of
// males, in total and per time unit spent in the stage), the pre-adult
// consumption per sex code, and the lifelong consumption per sex code.
#pragma once

#include "store/cohort_store.h"

namespace kolmar {

// Stage consumption IndStageConsumption(i,j) of stages in which some
// individual ate, and pre-adult consumption PreadultConsumption(i).
void WriteStageConsumptionRawDataInColumnForStatistics(CohortStore& s);

// Lifelong consumption TotalConsumption(i) of all individuals and per sex code.
void WriteStageConsumption(CohortStore& s);

} // namespace kolmar
