// SPDX-License-Identifier: GPL-3.0-or-later
// A cohort's Basic Run and its life table from the text of a fecundity file,
// for the tests of the life table's files and views.
#pragma once

#include <string>

#include "consumption/consumption_fixture.h"
#include "population/life_table.h"

namespace kolmar::test {

struct ComputedLifeTable {
    CohortStore s;
    LifeTable t;
};

inline ComputedLifeTable lifeTableOf(const std::string& data, const std::string& eggs)
{
    ComputedLifeTable x{computed(data), {}};
    const FecundityFile f = parseFecundityFile(eggs, x.s);
    x.t = computeLifeTable(x.s, f, makeEggSchedule(x.s, f));
    return x;
}

// The same with the fecundity file and egg schedule kept, for any time unit.
struct Analysed {
    CohortStore s;
    FecundityFile f;
    EggSchedule e;
    LifeTable t;
};

inline Analysed analyse(const std::string& data, const std::string& eggs, double timeUnit = 1)
{
    Analysed a{computed(data, timeUnit), {}, {}, {}};
    a.f = parseFecundityFile(eggs, a.s);
    a.e = makeEggSchedule(a.s, a.f);
    a.t = computeLifeTable(a.s, a.f, a.e);
    return a;
}

} // namespace kolmar::test
