// SPDX-License-Identifier: GPL-3.0-or-later
// The age-stage, two-sex life table of a cohort of n individuals from its
// age-stage matrices n(x,j), s(x,j), g(x,j), d(x,j) (the Basic Run's, ages
// x = 0..MaxAge in time units, stage columns j = 1..m+1 with m the female
// and m+1 the male adults) and the females' eggs:
//   f(x,j) = E(x,j) / n(x,j)              mean eggs of those alive in (x,j)
//                                         (only the female adults, j = m, lay)
//   l(x) = Σ_j s(x,j) = Σ_j n(x,j)/n,  m(x) = Σ_j n(x,j)f(x,j) / Σ_j n(x,j) = E(x)/N(x),
//   l(x)m(x) = E(x)/n,
//   R(x) = Σ_{y<=x} l(y)m(y) = Σ_{y<=x} E(y)/n,  and R0, GRR, r, λ, T (population/euler_lotka.h)
//   mean fecundity of all females F/N_f and of the reproductive females
//   (those that laid) F/N_r with F the eggs of all females,
//   APOP = first egg age - adult emergence age, TPOP = first egg age (from
//   birth), oviposition days = time units with eggs, of each reproductive
//   female (mean and SE over them, in days),
//   a(x,j) = λ_u^{-x} s(x,j) / Σ_y Σ_k λ_u^{-y} s(y,k)  (stable age-stage
//   distribution, λ_u per time unit),
// and, with p_{xj}(i,k) the chance that an individual of (x,j) is in (i,k)
// (p = 1 at (x,j); p(i+1,k) = g(i,k)p(i,k) + d(i,k-1)p(i,k-1), the males'
// adult column m+1 fed from m-1 through d(i,m)):
//   e(x,j) = u Σ_{i>=x} Σ_k p_{xj}(i,k)             (life expectancy, days)
//   v(x,j) = Σ_{i>=x} λ_u^{x-i} p_{xj}(i,m) f(i,m)  (reproductive value)
// = e^{r_u(x+1)}/s(x,j) Σ_{i>=x} e^{-r_u(i+1)} Σ_k s'(i,k) f(i,k). So e(0,1)
// is the mean life span and v(0,1) = Σ_i λ_u^{-i} l(i)m(i) = λ_u by the
// Euler-Lotka equation. Without eggs there is no r, λ, T, a or v.
#pragma once

#include <optional>
#include <vector>

#include "population/egg_schedule.h"
#include "population/euler_lotka.h"
#include "population/fecundity_file.h"
#include "store/cohort_store.h"

namespace kolmar {

// Mean and SE of a measure over a group.
struct GroupMean {
    int N = 0;
    double mean = 0;
    std::optional<double> se; // N > 1
};

struct LifeTable {
    int n = 0, m = 0, maxAge = 0;
    double timeUnit = 1;
    std::string title; // of the fecundity file

    Grid<double> fxj{kAgeRows, kStageCols};
    std::vector<double> lx, mx, lxmx, Rx; // x = 0..maxAge
    LifeTableParameters parameters;
    int females = 0, reproductiveFemales = 0;
    double totalEggs = 0;
    std::optional<double> meanFecundityAll, meanFecundityReproductive;
    GroupMean APOP, TPOP, ovipositionDays; // days

    bool stable = false; // a and v exist
    Grid<double> axj{kAgeRows, kStageCols};
    Grid<double> exj{kAgeRows, kStageCols}; // where n(x,j) > 0
    Grid<double> vxj{kAgeRows, kStageCols}; // where n(x,j) > 0

    // Per individual i = 1..n: fecundity and the ages (time units) of the
    // first and last eggs (0 without eggs), the time units lived.
    std::vector<double> fecundity, firstEggAge, lastEggAge, longevity;
};

inline constexpr const char* kLifeTableTitle = "Life table";
inline constexpr const char* kNoEggsMessage =
    "No female of the cohort laid an egg: the net reproductive rate R0 is 0, and the intrinsic rate r, the finite "
    "rate of increase and the mean generation time do not exist. The consumption results stand; the finite "
    "predation rate and the bootstrap of the life table need eggs.";

// The life table of the cohort in s after its Basic Run.
LifeTable computeLifeTable(const CohortStore& s, const FecundityFile& f, const EggSchedule& e);

// Mean and SE (SD/√N, SD with N - 1) of values (store/sample_statistic.h).
GroupMean groupMean(const std::vector<double>& values);

} // namespace kolmar
