// SPDX-License-Identifier: GPL-3.0-or-later
#include "predation/reproductive_periods.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "store/stat_sums.h"

namespace kolmar {

namespace {

// Splits the life of each reproductive female into the time before, during and after oviposition,
// sums what she ate in each part, and reports the figures. computeReproductivePeriods fills the
// per-female values from the ages that storeSasdFile has put in the store,
// CalculateMeanSEofAPOPandTPOPConsume reduces them to statistics, and printReproductivePeriods
// prints both, so they must be called in that order. The six measures are matched purely by
// position across the values, the statistics, the headings and the columns. Computation and
// statistics share this one test of who counts as a reproductive female.
bool isReproductiveFemale(const CohortStore& s, int i) { return s.FileSexCode[i] == "F" && s.Fecundity[i] != 0; }

// Consumption of individual i over ages from..to (nearest integers, ties to
// even), within the ages of its life.
double consumptionOver(const CohortStore& s, int i, double from, double to)
{
    // Ages count from 0, so an individual with a life span of 30 has its last consumption at age
    // 29. The second bound keeps the index within the largest age the store provides for.
    const double lastAge = std::min(s.LifeSpan[i] - 1, static_cast<double>(kMaxAge));
    const double a = std::max(roundEven(from), 0.0);
    const double b = std::min(roundEven(to), lastAge);
    double sum = 0;
    // When the start lies beyond the end the loop does not run and the sum is 0, as for a female
    // whose last oviposition fell on her last day.
    for (double t = a; t <= b; ++t)
        sum += s.DailyConsumption(static_cast<std::size_t>(i), static_cast<std::size_t>(t));
    return sum;
}

// The order here must match the list of values in CalculateMeanSEofAPOPandTPOPConsume and the
// headings and columns of the table; a change in one alone would put figures under the wrong
// heading.
std::array<StageStat*, 6> measures(CohortStore& s)
{
    return {&s.TPOPStat, &s.TPOPConStat, &s.OviPStat, &s.OviConStat, &s.PostPStat, &s.PostConStat};
}

std::array<const StageStat*, 6> measures(const CohortStore& s)
{
    return {&s.TPOPStat, &s.TPOPConStat, &s.OviPStat, &s.OviConStat, &s.PostPStat, &s.PostConStat};
}

constexpr std::array<int, 6> kColumns{15, 25, 40, 50, 60, 70};

} // namespace

void computeReproductivePeriods(CohortStore& s)
{
    // PostP is not cleared with the others: it already holds the file's values, and just those of
    // the reproductive females are replaced below.
    for (auto* v : {&s.TPOPCon, &s.OviP, &s.OviCon, &s.PostCon})
        std::fill(v->begin(), v->end(), 0.0);
    s.ReproFemaleCount = 0;
    for (int i = 1; i <= s.CohortSize; ++i) {
        if (!isReproductiveFemale(s, i))
            continue;
        // The three periods add up to the longevity. With first oviposition at 12, last at 30,
        // longevity 40 and time unit 1, PostP is 9 and OviP is 19, and 12 + 19 + 9 = 40.
        s.PostP[i] = s.Longevity[i] - s.LastOvipAge[i] - s.TimeUnit;
        s.OviP[i] = s.LastOvipAge[i] - s.FirstOvipAge[i] + s.TimeUnit;
        s.ReproFemaleCount += 1;
        s.TPOPCon[i] = consumptionOver(s, i, 0, s.FirstOvipAge[i] - 1);
        s.OviCon[i] = consumptionOver(s, i, s.FirstOvipAge[i], s.LastOvipAge[i]);
        s.PostCon[i] = consumptionOver(s, i, s.LastOvipAge[i] + 1, s.Longevity[i]);
    }
}

void CalculateMeanSEofAPOPandTPOPConsume(CohortStore& s)
{
    s.flow("CalculateMeanSEofAPOPandTPOPConsume");
    // TPOP has no array of its own: it is the age at first oviposition, taken as read from the
    // file.
    const std::array<const std::vector<double>*, 6> values{&s.FirstOvipAge, &s.TPOPCon, &s.OviP,
                                                           &s.OviCon,       &s.PostP,   &s.PostCon};
    const auto stats = measures(s);
    for (std::size_t k = 0; k < stats.size(); ++k) {
        StatSums a;
        for (int i = 1; i <= s.CohortSize; ++i)
            if (isReproductiveFemale(s, i))
                a.add((*values[k])[i]);
        StageStat& st = *stats[k];
        // Starts from a blank record so that statistics of an earlier run cannot remain where too
        // few females allow a new value.
        st = StageStat{};
        fillStat(st, a, kMean | kVar | kSD | kSE);
    }
}

void printReproductivePeriods(Printer& p, const CohortStore& s)
{
    const auto rule = [&](char c) { p.tab(5).repeat(c, 75).endl(); };
    // Prints one summary line: value(k) is called with the printer already at the column of
    // measure k and has to print just that cell.
    const auto row = [&](const char* label, auto value) {
        p.tab(5).text(label);
        for (std::size_t k = 0; k < kColumns.size(); ++k) {
            p.tab(kColumns[k]);
            value(k);
        }
        p.endl();
    };
    const auto stats = measures(s);
    const int n = static_cast<int>(s.ReproFemaleCount);

    p.tab(5).endl();
    rule('=');
    p.tab(5).text("Ind.");
    const std::array<const char*, 6> heads{"TPOP", "TPOPCon", "OviP", "OviCon", "PostP", "PostCon"};
    for (std::size_t k = 0; k < heads.size(); ++k)
        p.tab(kColumns[k]).text(heads[k]);
    p.endl();
    rule('-');
    for (int i = 1; i <= s.CohortSize; ++i) {
        if (s.SexCode[i] != "F" || s.Fecundity[i] == 0)
            continue;
        p.tab(5).num(i);
        p.tab(15).num(s.FirstOvipAge[i]);
        p.tab(25).num(s.TPOPCon[i]);
        p.tab(40).num(s.LastOvipAge[i] - s.FirstOvipAge[i] + 1);
        p.tab(50).rounded(s.OviCon[i], 2);
        p.tab(60).num(s.PostP[i]);
        p.tab(70).num(s.PostCon[i]);
        p.endl();
    }
    rule('-');
    row("n", [&](std::size_t) { p.num(s.ReproFemaleCount); });
    rule('-');
    // A mean needs one female, while SD and SE need two, so with a single female the Mean row has
    // figures and the two rows below it are marked as missing.
    row("Mean", [&](std::size_t k) { n > 0 ? p.rounded(stats[k]->Mean, 2) : p.missing(); });
    rule('-');
    row("SD", [&](std::size_t k) { n > 1 ? p.rounded(stats[k]->SD, 2) : p.missing(); });
    rule('-');
    row("SE", [&](std::size_t k) { n > 1 ? p.rounded(stats[k]->SE, 2) : p.missing(); });
    rule('-');
    for (const char* legend : {"TPOP: total preoviposition period.", "TPOPCon: Total consumption during TPOP.",
                               "OviP: Oviposition period.", "OviCon: Total consumption during oviposition period.",
                               "PostP: Post oviposition period.",
                               "PostCon: Total consumption during post oviposition period."})
        p.tab(5).line(legend);
}

} // namespace kolmar
