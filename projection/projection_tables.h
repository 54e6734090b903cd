// SPDX-License-Identifier: GPL-3.0-or-later
// The tables a projection runs on, for ages x = 0..X (time units) and stage
// columns j = 1..m+1 (m the female, m+1 the male adults):
//   g(x,j)  the share of (x,j) that stays in j at x+1
//   d(x,j)  the share that develops out of j (d(x,m): the males out of m-1)
//   f(x)    = f(x,m), the mean eggs of the females alive in (x,m)
//   c(x,j)  the consumption per individual of (x,j) and time unit
// The cohort's are the two-sex life table's and the Basic Run's. A sample
// a_1..a_n of the cohort's individuals (with repeats) has its own, from
// the very same counts over its individuals:
//   n(x,j) = #{k : a_k in (x,j)},  g = #{stay}/n,  d = #{develop}/n,
//   f(x) = Σ_k e_{a_k}(x) / n(x,m),  c = T(x,j)/n(x,j)
// with T(x,j) the consumption values its individuals have at (x,j), and
// where n(x,j) = 0 every value is 0; a value a data file places outside its
// individual's own cells counts, as in the Basic Run, only where the sample
// has individuals. The tables are held stage by stage (column j's ages one
// after another) for the projection's sweeps over x, with the first and
// last age at which each column has individuals (outside them every value
// of the column is 0).
#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

#include "bootstrap/boot_pool.h"
#include "population/egg_schedule.h"
#include "population/life_table.h"
#include "store/cohort_store.h"

namespace kolmar {

struct ProjectionTables {
    int m = 0;
    int ages = 0; // X + 1: x = 0..X
    std::vector<double> g, d, c; // [j * ages + x], j = 0..m+1 (column 0 unused)
    std::vector<double> f;       // [x]
    std::vector<int> first, last; // [j]: the ages with individuals; first > last when none

    // first and last from the counts n(x,j) (cells with n > 0).
    template <class Count>
    void findAges(const Count& n)
    {
        first.assign(static_cast<std::size_t>(m) + 2, ages);
        last.assign(first.size(), -1);
        for (int j = 1; j <= m + 1; ++j)
            for (int x = 0; x < ages; ++x)
                if (n(x, j) > 0) {
                    first[static_cast<std::size_t>(j)] = std::min(first[static_cast<std::size_t>(j)], x);
                    last[static_cast<std::size_t>(j)] = x;
                }
    }

    void resize(int stages, int ageCount);
    std::size_t at(int x, int j) const { return static_cast<std::size_t>(j) * static_cast<std::size_t>(ages) + static_cast<std::size_t>(x); }
};

// The cohort's tables from its Basic Run (g, d, c) and its life table (f).
ProjectionTables cohortTables(const CohortStore& s, const LifeTable& t);

// What the tables of a sample are built from: each individual's stage
// intervals, consumption values (those outside its own cells apart) and
// eggs, taken once from the cohort.
struct ProjectionIndividuals {
    int m = 0, ages = 0, size = 0;
    BootPool pool;
    const EggSchedule* eggs = nullptr;
};
ProjectionIndividuals projectionIndividuals(const CohortStore& s, const EggSchedule& e);

// Work space of one thread.
struct SampleTablesWork {
    std::vector<int> times; // [a]: how often individual a is in the sample
    std::vector<double> alive, stay, develop, eggs, consumed;
};

// The tables of the sample sample[0..n-1] (individuals 1..size) into out.
void sampleTables(const ProjectionIndividuals& p, const std::uint16_t* sample, int n, SampleTablesWork& w,
                  ProjectionTables& out);

} // namespace kolmar
