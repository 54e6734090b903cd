// SPDX-License-Identifier: GPL-3.0-or-later
#include "population/life_table.h"

#include <cmath>
#include <numeric>

#include "store/elementary_functions.h"
#include "store/sample_statistic.h"

namespace kolmar {

// Computes the life table of a whole cohort from the store's counts and rates by age and stage and
// from its egg schedule. computeLifeTable gets the parameters from the sample 1..n, then fills the
// age columns, the figures of each individual and, when there is a root, the stable distribution.
// projectIndividuals comes last because it reads the fxj cells, the stable flag and the root set
// before it. groupMean condenses the lists of reproductive times.
GroupMean groupMean(const std::vector<double>& values)
{
    const BootStat st = sampleStatistic(static_cast<int>(values.size()),
                                        [&values](int k) { return values[static_cast<std::size_t>(k - 1)]; });
    GroupMean g;
    g.N = st.N;
    g.mean = st.Mean;
    if (g.N > 1)
        g.se = st.SE / std::sqrt(static_cast<double>(g.N));
    return g;
}

namespace {

// e(x,j) and v(x,j) of every occupied cell by projecting one individual of
// (x,j) forward with g and d.
void projectIndividuals(const CohortStore& s, LifeTable& t)
{
    const int m = t.m, M = t.maxAge;
    // Without a root the 0 is only a placeholder: the value summed with it is not stored.
    const double inverseLambdaU = t.stable ? *t.parameters.inverseLambdaU : 0;
    std::vector<double> cur(static_cast<std::size_t>(m) + 2), next(cur.size());
    for (int x0 = 0; x0 <= M; ++x0) {
        for (int j0 = 1; j0 <= m + 1; ++j0) {
            if (s.Nxj(x0, j0) == 0)
                continue;
            std::fill(cur.begin(), cur.end(), 0.0);
            cur[j0] = 1;
            double life = 0, value = 0, discount = 1;
            for (int i = x0;; ++i) {
                double alive = 0;
                for (int k = 1; k <= m + 1; ++k)
                    alive += cur[k];
                if (alive == 0)
                    break;
                life += alive;
                // The discount starts at 1, so eggs of the starting age count in full: with a root
                // of 0.5 and sure survival, 4 eggs now and 4 one age later give 6.
                value += discount * cur[m] * t.fxj(i, m);
                if (i == M)
                    break;
                // Assigns every cell, clearing what the swap left in next, so it has to run before
                // the additions below.
                for (int k = 1; k <= m + 1; ++k)
                    next[k] = s.Gxj(i, k) * cur[k];
                for (int k = 1; k <= m - 2; ++k)
                    next[k + 1] += s.Dxj(i, k) * cur[k];
                // Stage m-1 splits in two, and column m of Dxj is its second way out, not a way
                // out of stage m. With 0.4 staying, 0.3 going to m and 0.2 to m+1, the missing 0.1
                // has died.
                next[m] += s.Dxj(i, m - 1) * cur[m - 1];
                next[m + 1] += s.Dxj(i, m) * cur[m - 1];
                std::swap(cur, next);
                discount *= inverseLambdaU;
            }
            t.exj(x0, j0) = t.timeUnit * life;
            if (t.stable)
                t.vxj(x0, j0) = value;
        }
    }
}

} // namespace

LifeTable computeLifeTable(const CohortStore& s, const FecundityFile& f, const EggSchedule& e)
{
    LifeTable t;
    t.n = s.CohortSize;
    t.m = s.StageCount;
    t.maxAge = s.MaxAge;
    t.timeUnit = s.TimeUnit;
    t.title = f.title;
    const int n = t.n, m = t.m, M = t.maxAge;
    const auto ages = static_cast<std::size_t>(M) + 1;

    std::vector<int> everyone(static_cast<std::size_t>(n));
    std::iota(everyone.begin(), everyone.end(), 1);
    SampleWork w;
    sampleEggsAndAlive(e, everyone.data(), n, w);
    t.parameters = lifeTableParameters(w.eggsAtAge.data(), w.alive.data(), e.ages, n, e.timeUnit, w.scratch);

    t.lx.assign(ages, 0);
    t.mx.assign(ages, 0);
    t.lxmx.assign(ages, 0);
    t.Rx.assign(ages, 0);
    // l(x) and R(x) as one quotient each (counts and eggs add exactly), so
    // that l(x) = 21/40 is the double nearest 0.525.
    double eggsSoFar = 0;
    for (int x = 0; x <= M; ++x) {
        // The schedule may end before age M; later ages have no eggs and must not index its
        // arrays.
        const double E = x < e.ages ? w.eggsAtAge[x] : 0;
        // Divides by the count in stage m alone, while mx below divides by everyone alive: 40 eggs
        // with 10 in stage m, 20 alive and n = 50 give 4, 2 and an lxmx of 0.8.
        if (s.Nxj(x, m) > 0)
            t.fxj(x, m) = E / s.Nxj(x, m);
        double alive = 0;
        for (int j = 1; j <= m + 1; ++j)
            alive += s.Nxj(x, j);
        t.lx[x] = alive / n;
        if (x < e.ages && w.alive[x] > 0)
            t.mx[x] = E / w.alive[x];
        t.lxmx[x] = E / n;
        eggsSoFar += E;
        t.Rx[x] = eggsSoFar / n;
    }

    t.fecundity.assign(static_cast<std::size_t>(n) + 1, 0);
    t.firstEggAge.assign(t.fecundity.size(), 0);
    t.lastEggAge.assign(t.fecundity.size(), 0);
    t.longevity.assign(t.fecundity.size(), 0);
    std::vector<double> apop, tpop, days;
    for (int i = 1; i <= n; ++i) {
        t.longevity[i] = e.lifeSpan[i];
        if (s.SexCode[i] != "F")
            continue;
        ++t.females;
        t.fecundity[i] = e.fecundity[i];
        t.totalEggs += e.fecundity[i];
        // Females without eggs stay in the count of females but out of the three lists, and keep 0
        // as first and last egg age.
        if (!(e.fecundity[i] > 0))
            continue;
        ++t.reproductiveFemales;
        const std::vector<double>& laid = e.eggs[i];
        t.firstEggAge[i] = e.firstEggAge[i];
        t.lastEggAge[i] = e.firstEggAge[i] + static_cast<double>(laid.size()) - 1;
        apop.push_back(t.timeUnit * (e.firstEggAge[i] - adultStartAge(s, i)));
        tpop.push_back(t.timeUnit * e.firstEggAge[i]);
        // Counts the ages with eggs, not the length of the span: 3, 0, 5 gives 2.
        double d = 0;
        for (double v : laid)
            d += v > 0 ? 1 : 0;
        days.push_back(t.timeUnit * d);
    }
    if (t.females > 0)
        t.meanFecundityAll = t.totalEggs / t.females;
    if (t.reproductiveFemales > 0)
        t.meanFecundityReproductive = t.totalEggs / t.reproductiveFemales;
    t.APOP = groupMean(apop);
    t.TPOP = groupMean(tpop);
    t.ovipositionDays = groupMean(days);

    t.stable = t.parameters.inverseLambdaU.has_value();
    if (t.stable) {
        const double inverseLambdaU = *t.parameters.inverseLambdaU;
        double total = 0;
        for (int x = 0; x <= M; ++x) {
            // Each cell is weighted by the root to the power of its age, then divided by the total
            // so that all cells sum to 1: weighted cells 1 and 0.25 become 0.8 and 0.2.
            const double weight = elementary::pow(inverseLambdaU, x);
            for (int j = 1; j <= m + 1; ++j) {
                t.axj(x, j) = weight * s.Sxj(x, j);
                total += t.axj(x, j);
            }
        }
        for (int x = 0; x <= M; ++x)
            for (int j = 1; j <= m + 1; ++j)
                t.axj(x, j) /= total;
    }
    projectIndividuals(s, t);
    return t;
}

} // namespace kolmar
