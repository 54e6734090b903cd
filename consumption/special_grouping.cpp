// SPDX-License-Identifier: GPL-3.0-or-later
#include "consumption/special_grouping.h"

#include <algorithm>
#include <cmath>

#include "store/stat_sums.h"
#include "store/print_layout.h"

namespace kolmar {

namespace {

// SpecialGroupStage(k): the last stage of the master row named SpecialGroup(k).
void lookUpSpecialGroup(CohortStore& s)
{
    for (int k = 1; k <= 2; ++k) {
        s.SpecialGroupStage[k] = 0;
        for (int j = 1; j <= s.StageCount; ++j)
            if (s.StageName(1, j) == s.SpecialGroup[k])
                s.SpecialGroupStage[k] = j;
    }
    s.SGFrom = std::min(s.SpecialGroupStage[1], s.SpecialGroupStage[2]);
    s.SGTo = std::max(s.SpecialGroupStage[1], s.SpecialGroupStage[2]);
}

struct StageRun {
    int from, to;
};

StageRun groupedStages(const CohortStore& s)
{
    return {static_cast<int>(roundEven(s.SGFrom)), static_cast<int>(roundEven(s.SGTo))};
}

double consumptionOver(const CohortStore& s, int i, StageRun r)
{
    double sum = 0;
    for (int j = r.from; j <= r.to; ++j)
        sum += s.IndStageConsumption(i, j);
    return sum;
}

void groupedDevelopment(CohortStore& s)
{
    const StageRun r = groupedStages(s);
    StatSums a;
    for (int i = 1; i <= s.CohortSize; ++i) {
        double total = 0;
        bool completed = true;
        for (int j = r.from; j <= r.to; ++j) {
            if (s.StageDuration(i, j) <= 0)
                completed = false;
            total += s.StageDuration(i, j) * s.TimeUnit;
        }
        if (completed)
            a.add(total);
    }
    fillStat(s.SGDevStat, a, kMean | kSD);
}

void groupedConsumptionPerType(CohortStore& s)
{
    const StageRun r = groupedStages(s);
    for (int t = 1; t <= s.TypeCount; ++t) {
        StatSums a;
        for (int i = 1; i <= s.CohortSize; ++i)
            if (s.SexCode[i] == s.TypeCode[t])
                a.add(consumptionOver(s, i, r));
        fillStat(s.SGConsStat[t], a, kMean | kSD);
    }
}

void totalConsumption(CohortStore& s)
{
    const int n = s.CohortSize;
    const StageRun all{1, s.StageCount};
    int counted = 0;
    // The cohort's figures are built from the types' sums, type after type,
    // with the cohort size as N: an individual whose sex code matches no type
    // counts with 0. A code letter that an earlier type already has adds
    // nothing more, so that no individual counts twice.
    // N, Σv and Σv² of the cohort; its smallest and largest value decide
    // whether there is any spread at all.
    StatSums cohort;
    bool anyValue = false;
    const auto see = [&](double lo, double hi) {
        cohort.min = anyValue ? std::min(cohort.min, lo) : lo;
        cohort.max = anyValue ? std::max(cohort.max, hi) : hi;
        anyValue = true;
    };
    for (int t = 1; t <= s.TypeCount; ++t) {
        StatSums a;
        for (int i = 1; i <= n; ++i)
            if (s.SexCode[i] == s.TypeCode[t])
                a.add(consumptionOver(s, i, all));
        fillStat(s.TypeTotalConsStat[t], a, kMean | kSD);
        counted += a.n;
        bool repeated = false;
        for (int u = 1; u < t; ++u)
            repeated = repeated || s.TypeCode[u] == s.TypeCode[t];
        if (repeated || a.n == 0)
            continue;
        cohort.sum += a.sum;
        cohort.sumSq += a.sumSq;
        see(a.min, a.max);
    }
    s.TypeCountMismatch = counted != n;
    int typed = 0;
    for (int i = 1; i <= n; ++i)
        for (int t = 1; t <= s.TypeCount; ++t)
            if (s.SexCode[i] == s.TypeCode[t]) {
                ++typed;
                break;
            }
    if (typed < n)
        see(0, 0);

    cohort.n = n;
    StageStat& st = s.TotalConsStat;
    st.Mean = cohort.sum / n;
    st.MeanKept = st.Mean;
    const double var = cohort.variance();
    st.SD = std::sqrt(var);
    st.SE = st.SD / std::sqrt(static_cast<double>(n));
}

void groupedConsumptionAll(CohortStore& s)
{
    lookUpSpecialGroup(s);
    const StageRun r = groupedStages(s);
    StatSums a;
    for (int i = 1; i <= s.CohortSize; ++i)
        a.add(consumptionOver(s, i, r));
    fillStat(s.SGAllConsStat, a, kMean | kSD);
}

} // namespace

void life02(CohortStore& s)
{
    s.flow("life02");
    s.SGDevStat = StageStat{};
    s.SGAllConsStat = StageStat{};
    s.TotalConsStat = StageStat{};
    s.SGConsStat.fill(StageStat{});
    s.TypeTotalConsStat.fill(StageStat{});

    lookUpSpecialGroup(s);
    groupedDevelopment(s);
    groupedConsumptionPerType(s);
    totalConsumption(s);
    groupedConsumptionAll(s);
}

} // namespace kolmar
