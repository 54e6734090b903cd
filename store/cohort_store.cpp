// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/cohort_store.h"

namespace kolmar {

// Prepares the store for n individuals by giving the per-individual containers n + 1 rows, so
// index n is valid, and zeroing the fixed-size age-stage matrices.
void CohortStore::resetCohort(int n)
{
    const auto rows = static_cast<std::size_t>(n) + 1;
    IndividualNo.assign(rows, 0);
    SexCode.assign(rows, std::string());
    StageDuration.resize(rows, kStageCols);
    DailyConsumption.resize(rows, kDailyCells);
    // One flat vector holds a list per individual and stage, at i * kStageCols + j. For n = 3 that
    // is 64 lists, the last at 3 * 16 + 15 = 63.
    RawConsumption.assign(rows * kStageCols, std::vector<double>());
    IndStageConsumption.resize(rows, kStageCols);
    FeedingDays.assign(rows, 0);
    LifeSpan.assign(rows, 0);
    PreadultDuration.assign(rows, 0);
    IndLongevity.assign(rows, 0);
    IndLongevityUnits.assign(rows, 0);
    TotalConsumption.assign(rows, 0);
    PreadultConsumption.assign(rows, 0);
    SurvivorPreadultConsumption.assign(rows, 0);
    Txj.fill(0);
    Nxj.fill(0);
    Gxj.fill(0);
    Dxj.fill(0);
    Sxj.fill(0);
    Cxj.fill(0);
    Bxj.fill(0);
    LastAgeValue = 0;
    MaxReadAge = 0;
}

} // namespace kolmar
