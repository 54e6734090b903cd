// SPDX-License-Identifier: GPL-3.0-or-later
#include "consumption/individual_consumption.h"

#include "store/stat_sums.h"

namespace kolmar {

// Adds up an individual's consumption over stages 1..m-1, files it by sex code for the statistics,
// and separately rebuilds net consumption rates from stage statistics already in the store. The
// second function reads nothing the first one writes, but life01 must have run before it. An
// individual with a code other than F, M or N still enters AllPreadultStat, with 0.
void computePreadultConsumption(CohortStore& s)
{
    const int m = s.StageCount;
    StatSums all, survivors;
    std::array<StatSums, 3> bySex{}; // "F", "M", "N"
    for (int i = 1; i <= s.CohortSize; ++i) {
        const std::string& sex = s.SexCode[i];
        double preadult = 0;
        for (int j = 1; j <= m - 1; ++j)
            preadult += s.IndStageConsumption(i, j);
        const bool adult = sex == "F" || sex == "M";
        s.PreadultConsumption[i] = adult || sex == "N" ? preadult : 0;
        s.SurvivorPreadultConsumption[i] = adult ? preadult : 0;

        all.add(s.PreadultConsumption[i]);
        if (adult)
            survivors.add(preadult);
        const int cell = sex == "F" ? 0 : sex == "M" ? 1 : sex == "N" ? 2 : -1;
        if (cell >= 0)
            bySex[static_cast<std::size_t>(cell)].add(preadult);
    }
    const unsigned fields = kMean | kVar | kSD | kSE | kMinMax;
    s.AllPreadultStat = StageStat{};
    s.SurvivorPreadultStat = StageStat{};
    fillStat(s.AllPreadultStat, all, fields);
    fillStat(s.SurvivorPreadultStat, survivors, fields);
    for (std::size_t k = 0; k < bySex.size(); ++k) {
        s.PreadultConsStat[k] = StageStat{};
        fillStat(s.PreadultConsStat[k], bySex[k], fields);
    }
}

void computeEntrantNetConsumption(CohortStore& s)
{
    const int m = s.StageCount;
    const int n = s.CohortSize;
    s.ZjEntrants.fill(0);
    double sum = 0;
    for (int j = 1; j <= m - 1; ++j) {
        // N·Mean restores the stage's summed consumption, and dividing by the whole cohort spreads
        // it over those who never entered: 10 entrants averaging 8 in a cohort of 40 give 2.
        const double z = s.EntConsStat[j].N * s.EntConsStat[j].Mean / n;
        s.ZjEntrants[j] = z;
        sum += z;
    }
    s.ZjEntrants[m] = s.FemaleEntrants * s.TypeConsStat(1, m).Mean / n;
    s.ZjEntrants[m + 1] = s.MaleEntrants * s.TypeConsStat(2, m).Mean / n;
    sum += s.ZjEntrants[m];
    sum += s.ZjEntrants[m + 1];
    s.ZjEntrantSum = sum;
}

} // namespace kolmar
