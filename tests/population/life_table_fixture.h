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

} // namespace kolmar::test
