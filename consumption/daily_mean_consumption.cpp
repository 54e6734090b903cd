// SPDX-License-Identifier: GPL-3.0-or-later
#include "consumption/daily_mean_consumption.h"

#include <cmath>
#include <vector>

namespace kolmar {

namespace {

// The sex type whose code letter is `code`, 0 when the cohort has none:
// the adult columns belong to the females and the males whatever the order
// of the stage-name lines.
int typeOfCode(const CohortStore& s, const char* code)
{
    for (int t = 1; t <= s.TypeCount; ++t)
        if (s.TypeCode[static_cast<std::size_t>(t)] == code)
            return t;
    return 0;
}

// n(j), the same in both tables.
void countIndividuals(const CohortStore& s, DailyMeanTable& t, int female, int male)
{
    const int m = s.StageCount;
    t.n[1] = s.CohortSize;
    for (int j = 2; j < m; ++j)
        t.n[static_cast<std::size_t>(j)] = s.DurStat[static_cast<std::size_t>(j - 1)].N;
    t.n[static_cast<std::size_t>(m)] = female ? s.TypeConsStat(female, m).N : 0;
    t.n[static_cast<std::size_t>(m) + 1] = male ? s.TypeConsStat(male, m).N : 0;
}

// The largest daily mean, w(j) and the check sum, over the columns that take part.
void weigh(const CohortStore& s, DailyMeanTable& t, const std::vector<bool>& takesPart)
{
    const int m = s.StageCount;
    int best = 0;
    for (int j = 1; j <= m + 1; ++j) {
        const auto k = static_cast<std::size_t>(j);
        if (takesPart[k] && (best == 0 || t.d[k] > t.d[static_cast<std::size_t>(best)]))
            best = j;
    }
    if (best != 0 && t.d[static_cast<std::size_t>(best)] == 0)
        best = 0;
    t.largestColumn = best;
    t.largest = best != 0 ? t.d[static_cast<std::size_t>(best)] : 0;

    for (int j = 1; j <= m + 1; ++j) {
        const auto k = static_cast<std::size_t>(j);
        t.w[k] = t.hasValue[k] && t.largest != 0 ? t.d[k] / t.largest : 0;
    }

    double sum = 0;
    for (int x = 0; x <= s.MaxAge; ++x)
        for (int j = 1; j <= m + 1; ++j)
            if (takesPart[static_cast<std::size_t>(j)])
                sum += t.d[static_cast<std::size_t>(j)] * s.Sxj(x, j);
    t.checkSum = sum;
}

} // namespace

DailyMeanTable dailyMeansOfStageMeans(const CohortStore& s)
{
    const int m = s.StageCount;
    const int female = typeOfCode(s, "F");
    const int male = typeOfCode(s, "M");
    DailyMeanTable t;
    countIndividuals(s, t, female, male);
    std::vector<bool> takesPart(static_cast<std::size_t>(m) + 2, false);

    // Da(j) exists where the mean duration it divides by is not 0; elsewhere
    // (stage 1 included, when no individual completed it) the row has no value.
    auto set = [&](int j, double consumption, double duration) {
        const auto k = static_cast<std::size_t>(j);
        const double da = duration != 0 ? consumption / duration : 0;
        const bool exists = duration != 0 && std::isfinite(da);
        t.d[k] = exists ? da : 0;
        t.hasValue[k] = exists;
        takesPart[k] = exists;
    };
    for (int j = 1; j < m; ++j)
        set(j, s.ConsStat[static_cast<std::size_t>(j)].Mean, s.DurStat[static_cast<std::size_t>(j)].Mean);
    set(m, female ? s.TypeConsStat(female, m).Mean : 0, female ? s.TypeDurStat(female, m).Mean : 0);
    set(m + 1, male ? s.TypeConsStat(male, m).Mean : 0, male ? s.TypeDurStat(male, m).Mean : 0);

    weigh(s, t, takesPart);
    return t;
}

DailyMeanTable dailyMeansOfMatrices(const CohortStore& s)
{
    const int m = s.StageCount;
    DailyMeanTable t;
    countIndividuals(s, t, typeOfCode(s, "F"), typeOfCode(s, "M"));
    for (int j = 1; j <= m + 1; ++j) {
        const auto k = static_cast<std::size_t>(j);
        t.d[k] = std::isfinite(s.Dj[k]) ? s.Dj[k] : 0;
        t.hasValue[k] = j == 1 || t.n[k] != 0;
    }
    weigh(s, t, std::vector<bool>(static_cast<std::size_t>(m) + 2, true));
    return t;
}

void computeDailyMeanTables(CohortStore& s)
{
    s.DaTable = dailyMeansOfStageMeans(s);
    s.DjTable = dailyMeansOfMatrices(s);
}

} // namespace kolmar
