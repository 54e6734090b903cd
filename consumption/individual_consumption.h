// SPDX-License-Identifier: GPL-3.0-or-later
// Consumption summed over an individual's stages, and the stage-specific net
// consumption rates built from the stage entrants (m = StageCount, n = CohortSize):
//
// computePreadultConsumption:
//   PreadultConsumption(i)          Σ_{j<m} consumption of every F, M or N individual (0 otherwise)
//   SurvivorPreadultConsumption(i)  the same for the F and M individuals only (0 otherwise)
//   AllPreadultStat                 statistics of PreadultConsumption over every individual
//   SurvivorPreadultStat            of the pre-adult consumption of the F and M individuals
//   PreadultConsStat(0, 1, 2)       of the pre-adult consumption of the "F", "M", "N" individuals
//
// computeEntrantNetConsumption, from the statistics of life01:
//   z(j) = N·Mean of EntConsStat(j) / n, j = 1..m-1         (ZjEntrants(j))
//   z(m) = FemaleEntrants·Mean of TypeConsStat(1,m) / n     (female adults, ZjEntrants(m))
//   z(m+1) = MaleEntrants·Mean of TypeConsStat(2,m) / n     (male adults, ZjEntrants(m+1))
//   ZjEntrantSum = their sum, stage after stage, which is C0 up to the rounding of c(x,j)
#pragma once

#include "store/cohort_store.h"

namespace kolmar {

void computePreadultConsumption(CohortStore& s);
void computeEntrantNetConsumption(CohortStore& s);

} // namespace kolmar
