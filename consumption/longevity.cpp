// SPDX-License-Identifier: GPL-3.0-or-later
#include "consumption/longevity.h"

#include <algorithm>
#include <cmath>

#include "store/stat_sums.h"
#include "store/print_layout.h"

namespace kolmar {

namespace {

// Derives figures on whole lives from the stage durations and the daily consumption rows, and
// leaves them in the store. The life spans come first, because they decide who counts as living at
// an age and how far a daily row is read. Totals per individual follow, and the extremes per sex
// and the effective predators are taken from them. MaxAge must already be set, which life01 does.
// The helpers run in the order life10 gives them, on fields that clearLongevity has reset.
void clearLongevity(CohortStore& s)
{
    s.LongevityStat = StageStat{};
    s.StageDurMax.fill(0);
    s.StageDurMin.fill(0);
    s.FemaleAdultDurMax = 0;
    s.MaleAdultDurMax = 0;
    std::fill(s.AliveCount.begin(), s.AliveCount.end(), 0);
    std::fill(s.DailyConsStat.begin(), s.DailyConsStat.end(), StageStat{});
    std::fill(s.AgeDailySum.begin(), s.AgeDailySum.end(), 0.0);
    s.AgeDailySumTotal = 0;
    s.MaxDailyConsumption = 0;
    std::fill(s.TotalConsumption.begin(), s.TotalConsumption.end(), 0.0);
    s.TotalConsMax = 0;
    s.FemaleTotalMax = s.FemaleTotalMin = s.MaleTotalMax = s.MaleTotalMin = s.NTotalMax = 0;
    s.FemaleAdultConsMax = s.FemaleAdultConsMin = s.MaleAdultConsMax = s.MaleAdultConsMin = 0;
    s.AdultConsMax = s.AdultConsMin = 0;
    s.EffectivePredators = 0;
    s.EffectiveSum = 0;
    s.MeanEffectivePredation = 0;
}

void longevity(CohortStore& s)
{
    StatSums a;
    for (int i = 1; i <= s.CohortSize; ++i) {
        double span = 0;
        for (int j = 1; j <= s.StageCount; ++j) {
            // A negative duration marks the stage of death, so its absolute value is time lived.
            // Durations 3, 4, -2 give a span of 9, which is 4.5 when TimeUnit is 0.5.
            span += std::fabs(s.StageDuration(i, j));
            // The test follows the addition so that the stage of death is included and the stages
            // after it are not.
            if (s.StageDuration(i, j) < 0)
                break;
        }
        // The whole-number span serves as an age index limit below, while IndLongevity keeps the
        // unrounded span.
        s.IndLongevityUnits[i] = static_cast<int>(roundEven(span));
        s.IndLongevity[i] = span * s.TimeUnit;
        a.add(s.IndLongevity[i]);
    }
    fillStat(s.LongevityStat, a, kMean | kSD | kSE | kMinMax);
}

void stageDurationExtremes(CohortStore& s)
{
    const int m = s.StageCount;
    for (int j = 1; j <= m; ++j) {
        StatSums a;
        for (int i = 1; i <= s.CohortSize; ++i) {
            // Skips stages not entered (0) and stages in which the individual died (negative).
            if (s.StageDuration(i, j) <= 0)
                continue;
            const double v = s.TimeUnit * s.StageDuration(i, j);
            a.add(v);
            if (j == m && s.SexCode[i] == "F")
                s.FemaleAdultDurMax = std::max(s.FemaleAdultDurMax, v);
            if (j == m && s.SexCode[i] == "M")
                s.MaleAdultDurMax = std::max(s.MaleAdultDurMax, v);
        }
        // Without a completed duration the cleared zeros stay.
        if (a.n > 0) {
            s.StageDurMax[j] = a.max;
            s.StageDurMin[j] = a.min;
        }
    }
}

// An individual is alive at ages 0..L(i)-1.
void dailyConsumptionByAge(CohortStore& s)
{
    for (int x = 0; x <= s.MaxAge; ++x) {
        StatSums a;
        for (int i = 1; i <= s.CohortSize; ++i) {
            // A span of 5 units covers ages 0 to 4, so the individual drops out at age 5.
            if (x > s.IndLongevityUnits[i] - 1)
                continue;
            const double c = s.DailyConsumption(i, x);
            // A living individual with nothing eaten, or with a negative mark, still enters the
            // mean as 0 and keeps a.n equal to the number alive.
            a.add(c > 0 ? c : 0.0);
            s.MaxDailyConsumption = std::max(s.MaxDailyConsumption, c);
        }
        s.AliveCount[x] = a.n;
        fillStat(s.DailyConsStat[x], a, kMean | kSD | kSE);
    }
}

// The sums of the daily predation table's columns.
void dailySumsByAge(CohortStore& s)
{
    // The limit is exclusive and comes from the table that was read, not from MaxAge or the life
    // spans.
    const int ages = static_cast<int>(s.MaxReadAge);
    for (int x = 0; x < ages; ++x) {
        double daySum = 0;
        // Negative entries are marks, not amounts, and would lower the sum.
        for (int i = 1; i <= s.CohortSize; ++i)
            if (s.DailyConsumption(i, x) >= 0)
                daySum += s.DailyConsumption(i, x);
        s.AgeDailySum[static_cast<std::size_t>(x)] = daySum;
        s.AgeDailySumTotal += daySum;
    }
}

void totalConsumptionPerIndividual(CohortStore& s)
{
    for (int i = 1; i <= s.CohortSize; ++i) {
        const double* daily = s.DailyConsumption.row(i);
        double total = 0;
        // Reads up to and including age L(i), one past the last age alive, unless the end mark -1
        // comes first. A row 2, 3, 0, -1 with L(i) = 3 totals 5.
        for (int x = 0; x <= s.IndLongevityUnits[i] && daily[x] != -1; ++x)
            total += daily[x];
        s.TotalConsumption[i] = total;
        s.TotalConsMax = std::max(s.TotalConsMax, total);
    }
}

void extremesPerSex(CohortStore& s)
{
    const int m = s.StageCount;
    StatSums femaleTotal, femaleAdult, maleTotal, maleAdult, adult;
    for (int i = 1; i <= s.CohortSize; ++i) {
        const double total = s.TotalConsumption[i];
        // Stage m is the adult stage, so this leaves out what was eaten before it.
        const double adultCons = s.IndStageConsumption(i, m);
        if (s.SexCode[i] == "F") {
            femaleTotal.add(total);
            femaleAdult.add(adultCons);
            adult.add(adultCons);
        } else if (s.SexCode[i] == "M") {
            maleTotal.add(total);
            maleAdult.add(adultCons);
            adult.add(adultCons);
        } else if (s.SexCode[i] == "N") {
            s.NTotalMax = std::max(s.NTotalMax, total);
        }
    }
    s.FemaleTotalMax = femaleTotal.max;
    s.FemaleTotalMin = femaleTotal.min;
    s.FemaleAdultConsMax = femaleAdult.max;
    s.FemaleAdultConsMin = femaleAdult.min;
    s.MaleTotalMax = maleTotal.max;
    s.MaleTotalMin = maleTotal.min;
    s.MaleAdultConsMax = maleAdult.max;
    s.MaleAdultConsMin = maleAdult.min;
    s.AdultConsMax = adult.max;
    s.AdultConsMin = adult.min;
}

void effectivePredators(CohortStore& s)
{
    for (int i = 1; i <= s.CohortSize; ++i) {
        if (s.TotalConsumption[i] > 0) {
            ++s.EffectivePredators;
            s.EffectiveSum += s.TotalConsumption[i];
        }
    }
    // With nobody counted the mean keeps its cleared 0 instead of dividing by zero.
    if (s.EffectivePredators > 0)
        s.MeanEffectivePredation = s.EffectiveSum / s.EffectivePredators;
}

} // namespace

void life10(CohortStore& s)
{
    s.flow("life10");
    // Must come first: several maxima, EffectivePredators and the running sums continue from the
    // stored value, so a second run would otherwise build on the first.
    clearLongevity(s);
    longevity(s);
    stageDurationExtremes(s);
    dailyConsumptionByAge(s);
    dailySumsByAge(s);
    totalConsumptionPerIndividual(s);
    extremesPerSex(s);
    effectivePredators(s);
}

} // namespace kolmar
