// SPDX-License-Identifier: GPL-3.0-or-later
// Companion life-table files for tests. From a cohort read into a store and a
// seeded, synthetic egg schedule of each female it computes what a two-sex
// life table gives:
//   n(x,j), s(x,j) = n(x,j)/n            from the stage durations
//   l(x) = Σ_j s(x,j),  l(x)m(x) = E(x)/n (E(x): eggs laid at age x),  m(x) = E(x)/N(x)
//   R0 = Σ_x l(x)m(x),  R(x) = Σ_{y≤x} l(y)m(y)
//   λ from Σ_x λ^-(x+1) l(x)m(x) = 1 (bisection)
//   a(x,j) = λ^-x s(x,j) / Σ_y Σ_k λ^-y s(y,k)   (the stable age-stage distribution)
// and per individual the longevity (time units lived), fecundity (eggs) and
// the ages of the first and last oviposition; and writes them as the files
// 10 and 10A in the order their reader takes the fields.
#pragma once

#include <string>
#include <vector>

#include "store/cohort_store.h"

namespace kolmar::test {

struct CompanionLifeTable {
    std::string project, date, user;
    int maxAge = 0;     // oldest age of the cohort
    int m = 0;          // stages per sex type
    int cohortSize = 0; // the cohort size the files state

    Grid<int> nxj;      // n(x,j), x = 0..maxAge, j = 1..m+1
    Grid<double> sxj;   // s(x,j)
    std::vector<double> lx, mx, lxmx, Rx; // x = 0..maxAge
    double R0 = 0;
    double lambda = 0;
    Grid<double> sasd;  // a(x,j), total 1

    // Per individual i = 1..n (cell 0 unused).
    std::vector<std::string> sex;
    std::vector<int> adultStart;           // first adult age (females and males)
    std::vector<double> longevity;         // time units lived
    std::vector<std::vector<int>> eggs;    // eggs[i][x], x = 0..maxAge
    std::vector<double> fecundity, firstOvip, lastOvip, postP;
};

// The life table of the cohort in s (after its data file was read) with a
// seeded egg schedule: a female lays eggs with probability reproductiveShare,
// on a run of adult days whose first and last day have eggs.
CompanionLifeTable makeCompanionLifeTable(const CohortStore& s, unsigned seed, double reproductiveShare = 0.8);

// Recomputes everything that follows from eggs: fecundity and oviposition
// ages, m(x), l(x)m(x), R0, R(x), λ and a(x,j). For tests that set eggs.
void recomputeFromEggs(CompanionLifeTable& t);

// λ with Σ_x λ^-(x+1) lxmx(x) = 1; lxmx must have a positive total.
double eulerLotkaLambda(const std::vector<double>& lxmx);

// The text of file 10 (age rows x, R(x)) and of file 10A (x, l(x), m(x), R(x)).
std::string companionFile10(const CompanionLifeTable& t);
std::string companionFile10A(const CompanionLifeTable& t);

// A number as the companion files write it (shortest exact form).
std::string exactNumber(double v);

} // namespace kolmar::test
