// The stage consumption tables. For each individual i its consumption in each
// stage j: P(x,j) over the individuals that completed the stage, with the
// pre-adult consumption of those that reached the adult stage and the lifetime
// total; U(x,j) over every individual that entered the stage, with the adult
// consumption split by sex and the stage-specific net predation rates, whose
// sum is C0. The second and third sections of the main report.
#pragma once

#include "store/cohort_store.h"

namespace kolmar {

// PreadultConsumption(i) (stages 1..m-1 of every F, M or N individual),
// SurvivorPreadultConsumption(i) (of F and M individuals only), and their
// statistics AllPreadultStat, SurvivorPreadultStat and PreadultConsStat
// ("F", "M", "N" in cells 0, 1, 2).
void computePreadultConsumption(CohortStore& s);

// Computes the pre-adult consumption above, then appends "Stage consumption
// rate P(x,j) of each individual (survived this stage)" to the open main
// report (one part, or two when the m + 2 columns do not fit on one page).
void PrintStageSurvivedConsumption(CohortStore& s);

// Appends "Stage consumption rate U(x,j) of each individual (entered this
// stage)"; reads the pre-adult consumption computed above.
void PrintStageConsumptionAllIndAtBeginning(CohortStore& s);

} // namespace kolmar
