// SPDX-License-Identifier: GPL-3.0-or-later
// The stage consumption tables. For each individual i its consumption in each
// stage j: P(x,j) over the individuals that completed the stage, with the
// pre-adult consumption of those that reached the adult stage and the lifetime
// total; U(x,j) over every individual that entered the stage, with the adult
// consumption split by sex and the stage-specific net predation rates, whose
// sum is C0. The second and third sections of the main report; every value
// comes computed in the store.
#pragma once

#include "store/cohort_store.h"

namespace kolmar {

// Appends "Stage consumption rate P(x,j) of each individual (survived this
// stage)" to the open main report (one part, or two when the m + 2 columns do
// not fit on one page). Reads the pre-adult consumption of each individual and
// its statistics (computePreadultConsumption).
void PrintStageSurvivedConsumption(CohortStore& s);

// Appends "Stage consumption rate U(x,j) of each individual (entered this
// stage)", with the stage-specific net consumption rates of the entrants
// (computeEntrantNetConsumption).
void PrintStageConsumptionAllIndAtBeginning(CohortStore& s);

} // namespace kolmar
