// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/companion_files.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <random>
#include <stdexcept>

namespace kolmar::test {

namespace {

// Derives a two-sex life table from a cohort store and writes it as companion file text.
// makeCompanionLifeTable fills survival and age-stage counts from the stage durations, draws the
// eggs, and leaves the rest to recomputeFromEggs, which needs those counts, the longevities and
// the sized per-individual vectors in place. That function gets lambda by bisection over lotkaSum
// before it can weight the stable distribution. Both file forms share one writer, so their common
// part stays the same.
double lotkaSum(const std::vector<double>& lxmx, double lambda)
{
    double sum = 0;
    for (std::size_t x = 0; x < lxmx.size(); ++x)
        sum += std::pow(lambda, -static_cast<double>(x + 1)) * lxmx[x];
    return sum;
}

std::string quoted(const std::string& s) { return "\"" + s + "\""; }

std::string companionFile(const CompanionLifeTable& t, bool withLxMx)
{
    std::string f;
    const auto line = [&](const std::string& l) { f += l + "\r\n"; };
    line(quoted(t.project) + "," + quoted(t.date) + "," + quoted(t.user));
    line(quoted("Stable age-stage distribution and oviposition ages"));
    line(quoted("Written by the test support"));
    line(exactNumber(t.lambda));
    line(quoted("finite rate of increase per time unit"));
    line(quoted("a(x,j)"));
    for (int x = 0; x <= t.maxAge; ++x) {
        std::string row;
        // Column m holds adult females and column m + 1 the other adults, hence one column more
        // than there are stages.
        for (int j = 1; j <= t.m + 1; ++j)
            row += (j > 1 ? "," : "") + exactNumber(t.sasd(x, j));
        line(row);
    }
    line(quoted("Cohort size"));
    line(exactNumber(t.cohortSize));
    line(quoted("Individual rows"));
    // The row count follows the sex list, whose cell 0 is unused, and not the stated cohort size,
    // which is written separately above.
    const int n = static_cast<int>(t.sex.size()) - 1;
    line(exactNumber(n));
    line(quoted("No., sex, longevity, fecundity, first oviposition, last oviposition, post-oviposition"));
    for (int i = 1; i <= n; ++i)
        line(exactNumber(i) + "," + quoted(t.sex[i]) + "," + exactNumber(t.longevity[i]) + "," +
             exactNumber(t.fecundity[i]) + "," + exactNumber(t.firstOvip[i]) + "," + exactNumber(t.lastOvip[i]) +
             "," + exactNumber(t.postP[i]));
    line(quoted(withLxMx ? "Age, l(x), m(x), R(x)" : "Age, R(x)"));
    for (int x = 0; x <= t.maxAge; ++x) {
        if (withLxMx)
            line(exactNumber(x) + "," + exactNumber(t.lx[x]) + "," + exactNumber(t.mx[x]) + "," +
                 exactNumber(t.Rx[x]));
        else
            line(exactNumber(x) + "," + exactNumber(t.Rx[x]));
    }
    return f;
}

} // namespace

std::string exactNumber(double v)
{
    char buf[64];
    // Without a precision argument to_chars gives the shortest text that reads back as the same
    // double, whatever the locale. Whole numbers come out without a decimal point.
    auto res = std::to_chars(buf, buf + sizeof buf, v);
    return std::string(buf, res.ptr);
}

double eulerLotkaLambda(const std::vector<double>& lxmx)
{
    double total = 0;
    for (double v : lxmx)
        total += v;
    // Written as a negation so that a NaN total is refused too. An all-zero or empty list would
    // leave the bracketing below without a root.
    if (!(total > 0))
        throw std::invalid_argument("no reproduction: lambda does not exist");
    // lotkaSum falls as lambda grows; bracket the root, then halve.
    double lo = 1, hi = 1;
    // Only one of the two loops moves far from 1. For l(x)m(x) = 0, 4 the sum at 1 is 4, so lo
    // stays and hi doubles to 2, where 4/4 = 1 ends the search.
    while (lotkaSum(lxmx, lo) < 1)
        lo /= 2;
    while (lotkaSum(lxmx, hi) > 1)
        hi *= 2;
    // A fixed count needs no tolerance; 200 halvings go far beyond the precision of a double.
    for (int k = 0; k < 200; ++k) {
        const double mid = (lo + hi) / 2;
        if (lotkaSum(lxmx, mid) > 1)
            lo = mid;
        else
            hi = mid;
    }
    return (lo + hi) / 2;
}

void recomputeFromEggs(CompanionLifeTable& t)
{
    const int n = static_cast<int>(t.sex.size()) - 1;
    const auto ages = static_cast<std::size_t>(t.maxAge) + 1;
    std::vector<double> eggsAt(ages, 0);
    for (int i = 1; i <= n; ++i) {
        // Individuals without eggs keep these zeros, also when an earlier schedule had given them
        // values.
        t.fecundity[i] = t.firstOvip[i] = t.lastOvip[i] = t.postP[i] = 0;
        int first = -1, last = -1;
        for (int x = 0; x <= t.maxAge; ++x) {
            const int e = t.eggs[i][x];
            if (e <= 0)
                continue;
            if (first < 0)
                first = x;
            last = x;
            t.fecundity[i] += e;
            eggsAt[x] += e;
        }
        if (first >= 0) {
            t.firstOvip[i] = first;
            t.lastOvip[i] = last;
            // Longevity 20 means a last age of 19, so last eggs at age 15 leave 20 - 15 - 1 = 4
            // time units.
            t.postP[i] = t.longevity[i] - last - 1;
        }
    }
    t.mx.assign(ages, 0);
    t.lxmx.assign(ages, 0);
    t.Rx.assign(ages, 0);
    t.R0 = 0;
    for (int x = 0; x <= t.maxAge; ++x) {
        int alive = 0;
        for (int j = 1; j <= t.m + 1; ++j)
            alive += t.nxj(x, j);
        // Divides by everyone alive, males and pre-adults included. An age nobody is alive at gets
        // 0 instead of a division by zero.
        t.mx[x] = alive > 0 ? eggsAt[x] / alive : 0;
        t.lxmx[x] = eggsAt[x] / n;
        t.R0 += t.lxmx[x];
        t.Rx[x] = t.R0;
    }
    // Throws when there are no eggs at all; by then fecundity, m(x) and R0 are already
    // overwritten, while lambda and a(x,j) are still the old ones.
    t.lambda = eulerLotkaLambda(t.lxmx);
    double total = 0;
    t.sasd = Grid<double>(ages, kStageCols);
    for (int x = 0; x <= t.maxAge; ++x)
        for (int j = 1; j <= t.m + 1; ++j) {
            t.sasd(x, j) = std::pow(t.lambda, -x) * t.sxj(x, j);
            total += t.sasd(x, j);
        }
    // A second pass is needed because the total is known only once every cell has been weighted.
    for (int x = 0; x <= t.maxAge; ++x)
        for (int j = 1; j <= t.m + 1; ++j)
            t.sasd(x, j) /= total;
}

CompanionLifeTable makeCompanionLifeTable(const CohortStore& s, unsigned seed, double reproductiveShare)
{
    CompanionLifeTable t;
    t.project = s.ProjectText;
    t.date = s.DateText;
    t.user = s.UserText;
    t.m = s.StageCount;
    t.cohortSize = s.CohortSize;
    const int n = s.CohortSize, m = s.StageCount;

    t.sex.assign(n + 1, "");
    t.adultStart.assign(n + 1, -1);
    t.longevity.assign(n + 1, 0);
    for (int i = 1; i <= n; ++i) {
        t.sex[i] = s.SexCode[i];
        double age = 0;
        for (int j = 1; j <= m; ++j) {
            const double d = s.StageDuration(i, j);
            // Taken before this stage's duration is added: durations 3, 4, 10 give a first adult
            // age of 7, a longevity of 17 and an oldest age of 16.
            if (j == m && d > 0)
                t.adultStart[i] = static_cast<int>(age);
            age += std::fabs(d);
            // A negative duration is the stage of death, so nothing after it counts.
            if (d < 0)
                break;
        }
        t.longevity[i] = age;
        t.maxAge = std::max(t.maxAge, static_cast<int>(age) - 1);
    }

    // The grids can be sized only now, after the pass above has found the oldest age.
    const auto ages = static_cast<std::size_t>(t.maxAge) + 1;
    t.nxj = Grid<int>(ages, kStageCols);
    t.sxj = Grid<double>(ages, kStageCols);
    t.lx.assign(ages, 0);
    for (int i = 1; i <= n; ++i) {
        int age = 0;
        for (int j = 1; j <= m; ++j) {
            const double d = s.StageDuration(i, j);
            const int column = (j == m && s.SexCode[i] != "F") ? m + 1 : j;
            for (int k = 0; k < static_cast<int>(std::fabs(d)); ++k)
                ++t.nxj(age + k, column);
            age += static_cast<int>(std::fabs(d));
            if (d < 0)
                break;
        }
    }
    for (int x = 0; x <= t.maxAge; ++x)
        for (int j = 1; j <= m + 1; ++j) {
            t.sxj(x, j) = static_cast<double>(t.nxj(x, j)) / n;
            t.lx[x] += t.sxj(x, j);
        }

    std::mt19937 gen(seed);
    // Takes the remainder directly because the standard fixes the output of mt19937 but not that
    // of its distributions. For k of 0 or less nothing is drawn.
    const auto upTo = [&](int k) { return k <= 0 ? 0 : static_cast<int>(gen() % static_cast<unsigned>(k + 1)); };
    t.eggs.assign(n + 1, std::vector<int>(ages, 0));
    t.fecundity.assign(n + 1, 0);
    t.firstOvip.assign(n + 1, 0);
    t.lastOvip.assign(n + 1, 0);
    t.postP.assign(n + 1, 0);
    for (int i = 1; i <= n; ++i) {
        if (t.sex[i] != "F" || t.adultStart[i] < 0)
            continue;
        // The draw is 0..999, so a share of 0.8 lets 0..799 lay eggs, and a share of 1 lets every
        // adult female.
        if (static_cast<double>(gen() % 1000) >= reproductiveShare * 1000)
            continue;
        const int start = t.adultStart[i], end = static_cast<int>(t.longevity[i]) - 1;
        // Laying starts within the first three adult days and ends no later than the last day
        // lived. For adult ages 7..16, first is 7..9 and last is first..16.
        const int first = start + upTo(std::min(2, end - start));
        const int last = first + upTo(end - first);
        // At least one egg on both end days makes the recomputed first and last ages match this
        // run; days between may have none.
        for (int x = first; x <= last; ++x)
            t.eggs[i][x] = (x == first || x == last) ? 1 + upTo(9) : upTo(10);
    }
    recomputeFromEggs(t);
    return t;
}

std::string companionFile10(const CompanionLifeTable& t) { return companionFile(t, false); }
std::string companionFile10A(const CompanionLifeTable& t) { return companionFile(t, true); }

} // namespace kolmar::test
