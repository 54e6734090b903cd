// SPDX-License-Identifier: GPL-3.0-or-later
#include "consumption/stage_statistics.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "store/stat_sums.h"
#include "store/print_layout.h"

namespace kolmar {

namespace {

// Builds the statistics of stage duration, development time and stage consumption, for the whole
// cohort and per sex type. The sign of a duration steers it: positive means the stage was
// completed, negative that the individual died in it, and 0 that it was not entered. Each sample
// is collected in a StatSums and written to its slot by fillStat. life01 clears the slots first,
// since the loops per type stop early and leave later stages untouched. It also sets MaxAge and
// the entrant counts that other calculations read.
void clearStageStatistics(CohortStore& s)
{
    const StageStat empty{};
    s.DurStat.fill(empty);
    s.CumDurStat.fill(empty);
    s.ConsStat.fill(empty);
    s.EntConsStat.fill(empty);
    s.TypeDurStat.fill(empty);
    s.TypeCumDurStat.fill(empty);
    s.TypeConsStat.fill(empty);
    std::fill(s.PreadultDuration.begin(), s.PreadultDuration.end(), 0.0);
    s.AdultEntrants = 0;
    s.FemaleEntrants = 0;
    s.MaleEntrants = 0;
}

// Number of leading stages 1, 2, ... that individual i completed.
int completedStages(const CohortStore& s, int i)
{
    // Counting stops at the first stage not completed, so 3, 4, -2 gives 2, and a positive
    // duration after a gap is not counted.
    int k = 0;
    while (k < s.StageCount && s.StageDuration(i, k + 1) > 0)
        ++k;
    return k;
}

double cumulativeDuration(const CohortStore& s, int i, int j)
{
    // Signed durations are added, so callers first check that stages 1..j were completed; a death
    // in between would otherwise be subtracted.
    double sum = 0;
    for (int k = 1; k <= j; ++k)
        sum += s.StageDuration(i, k);
    return s.TimeUnit * sum;
}

// Stage durations, all individuals and per sex type.
void durations(CohortStore& s)
{
    const int n = s.CohortSize, m = s.StageCount;
    for (int j = 1; j <= m; ++j) {
        StatSums a;
        for (int i = 1; i <= n; ++i)
            if (s.StageDuration(i, j) > 0)
                a.add(s.TimeUnit * s.StageDuration(i, j));
        fillStat(s.DurStat[j], a, kNKept | kMean | kSD);
    }
    for (int t = 1; t <= s.TypeCount; ++t) {
        // Stages are taken in order, and the first one that nobody of the type completed ends the
        // loop, leaving the cleared statistics in the rest.
        for (int j = 1; j <= m; ++j) {
            StatSums a;
            for (int i = 1; i <= n; ++i)
                if (s.SexCode[i] == s.TypeCode[t] && s.StageDuration(i, j) > 0)
                    a.add(s.TimeUnit * s.StageDuration(i, j));
            fillStat(s.TypeDurStat(t, j), a, kMean | kSD);
            if (a.n == 0)
                break;
        }
    }
}

// Development time from the start of stage 1 to the end of stage j.
void cumulativeDurations(CohortStore& s)
{
    const int n = s.CohortSize, m = s.StageCount;
    // Starts at 2 because for stage 1 the cumulative time is just the stage duration; slot 1 stays
    // cleared.
    for (int j = 2; j <= m; ++j) {
        StatSums a;
        for (int i = 1; i <= n; ++i)
            if (completedStages(s, i) >= j)
                a.add(cumulativeDuration(s, i, j));
        fillStat(s.CumDurStat[j], a, kMean | kVar | kSD | kSE);
    }
    // The last age is rounded to a whole number here and becomes the inclusive upper limit of the
    // age loops in life04, life05 and life10.
    s.MaxAge = static_cast<int>(roundEven(s.LastAgeValue));

    for (int t = 1; t <= s.TypeCount; ++t) {
        for (int j = 2; j <= m; ++j) {
            StatSums a;
            for (int i = 1; i <= n; ++i) {
                if (s.SexCode[i] != s.TypeCode[t] || completedStages(s, i) < j)
                    continue;
                const double v = cumulativeDuration(s, i, j);
                a.add(v);
                // The time to the end of stage m-1 is the whole pre-adult period. Those who did
                // not complete it, or whose code matches no type, keep 0.
                if (j == m - 1)
                    s.PreadultDuration[i] = v;
            }
            fillStat(s.TypeCumDurStat(t, j), a, kMean | kSD);
            if (a.n == 0)
                break;
        }
    }
    // With two stages, m-1 is 1, which the loop from j = 2 never reaches, so stage 1 alone
    // supplies the value.
    if (m < 3)
        for (int i = 1; i <= n; ++i)
            s.PreadultDuration[i] = s.TimeUnit * s.StageDuration(i, 1);
}

double preadultConsumption(const CohortStore& s, int i)
{
    double sum = 0;
    for (int k = 1; k < s.StageCount; ++k)
        sum += s.IndStageConsumption(i, k);
    return sum;
}

// Stage consumption of the individuals that completed (ConsStat) and that
// entered (EntConsStat) each stage; slots m+1, m+2 the female and male adults,
// m+3 the pre-adult stages together.
void stageConsumption(CohortStore& s)
{
    const int n = s.CohortSize, m = s.StageCount;
    const unsigned completed = kNKept | kMean | kVar | kSD | kSE;
    const unsigned entered = kNKept | kMean | kMeanKept | kSD | kMinMax;

    for (int p = 1; p <= m; ++p) {
        // Two samples from one pass: durations 4, -2 and 0 put one individual in done and two in
        // the entered sample, so those who died in the stage differ between them.
        StatSums done, in;
        for (int i = 1; i <= n; ++i) {
            const double d = s.StageDuration(i, p);
            const double v = s.IndStageConsumption(i, p);
            if (d > 0)
                done.add(v);
            if (d != 0)
                in.add(v);
        }
        fillStat(s.ConsStat[p], done, completed | kMinMax);
        fillStat(s.EntConsStat[p], in, entered);
    }
    // The adults are picked by sex code, not by duration, and the same sample fills both the
    // completed and the entered slot.
    for (const auto& [p, code] : {std::pair{m + 1, "F"}, std::pair{m + 2, "M"}}) {
        StatSums a;
        for (int i = 1; i <= n; ++i)
            if (s.SexCode[i] == code)
                a.add(s.IndStageConsumption(i, m));
        fillStat(s.ConsStat[p], a, completed | kMinMax);
        fillStat(s.EntConsStat[p], a, entered);
    }
    StatSums done, in;
    for (int i = 1; i <= n; ++i) {
        const bool adult = s.SexCode[i] == "F" || s.SexCode[i] == "M";
        // An individual that is neither F nor M counts with 0 instead of being left out, so the
        // mean is taken over the whole cohort.
        done.add(adult ? preadultConsumption(s, i) : 0.0);
        // Here consumption before a pre-adult death counts as well, which is the difference from
        // the line above.
        in.add(enteredPreadultConsumption(s, i));
    }
    fillStat(s.ConsStat[m + 3], done, completed);
    fillStat(s.EntConsStat[m + 3], in, entered);

    // These counts copy N from the slots just filled, so they must follow the loops above.
    s.AdultEntrants = s.EntConsStat[m].N;
    s.FemaleEntrants = s.EntConsStat[m + 1].N;
    s.MaleEntrants = s.EntConsStat[m + 2].N;
}

// Stage consumption per sex type, over the individuals that completed the stage.
void typeConsumption(CohortStore& s)
{
    const int n = s.CohortSize, m = s.StageCount;
    for (int t = 1; t <= s.TypeCount; ++t) {
        for (int j = 1; j <= m; ++j) {
            StatSums a;
            for (int i = 1; i <= n; ++i)
                if (s.SexCode[i] == s.TypeCode[t] && s.StageDuration(i, j) > 0)
                    a.add(s.IndStageConsumption(i, j));
            StageStat& st = s.TypeConsStat(t, j);
            fillStat(st, a, kNKept | kMean | kVar | kSD);
            // Sets the root for every count except 1, including 0 for an empty sample; with one
            // individual the field stays as fillStat left it.
            if (a.n != 1)
                st.SqrtN = std::sqrt(static_cast<double>(a.n));
            // The test comes after the slot is filled, so the first empty stage is still written.
            if (a.n == 0)
                break;
        }
    }
}

} // namespace

double enteredPreadultConsumption(const CohortStore& s, int i)
{
    double sum = 0;
    for (int k = 1; k < s.StageCount; ++k) {
        sum += s.IndStageConsumption(i, k);
        // Checked after the addition, so food eaten in the stage of death is included: durations
        // 3, -2 with consumption 5 and 4 give 9.
        if (s.StageDuration(i, k) < 0)
            break;
    }
    return sum;
}

void life01(CohortStore& s)
{
    s.flow("life01");
    clearStageStatistics(s);
    durations(s);
    cumulativeDurations(s);
    stageConsumption(s);
    typeConsumption(s);
}

} // namespace kolmar
