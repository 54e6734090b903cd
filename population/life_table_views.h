// SPDX-License-Identifier: GPL-3.0-or-later
// The life table as the front ends show it: the parameters r, λ, R0, T, GRR,
// F, Fr, APOP, TPOP and Od with their values and meanings; l(x), m(x),
// l(x)m(x) and R(x) by age; and f(x,j), e(x,j), v(x,j) and a(x,j) by age and
// stage as grids of texts (row 0 and column 0 the headings, "-" where no
// individual is in (x, j) or where a value does not exist), and the chart
// series of the same values (NaN where the table shows "-"). Ages are in
// time units, as the age-stage pages of the results window show them.
#pragma once

#include <string>
#include <vector>

#include "population/life_table.h"
#include "reports/result_tables.h"
#include "store/cohort_store.h"

namespace kolmar {

// The age-stage values of a life table.
enum class LifeTableGrid { Fecundity, Expectancy, ReproductiveValue, StableDistribution };

// The headline of the life table as kolmar-cli prints it and the desktop
// shows it: R0, r, λ, T and GRR, each label with its value rounded to the
// parameter's decimals (population/life_table_parameter_table.h; "-" where
// it does not exist).
struct LifeTableHeadline {
    std::string label, value;
};
std::vector<LifeTableHeadline> lifeTableHeadline(const LifeTable& t);

// Symbol, value (rounded as the report rounds it), SE where it has one, and
// the meaning.
TextTable lifeTableParameterTable(const LifeTable& t);

// Age, l(x), m(x), l(x)m(x), R(x).
TextTable lifeTableAgeTable(const LifeTable& t);

// One age-stage value: MaxAge + 2 rows, m + 2 columns under the stage names.
TextTable lifeTableGridTable(const CohortStore& s, const LifeTable& t, LifeTableGrid which);

// The caption of a table of the life table ("&" marks no access key here).
std::string lifeTableGridCaption(LifeTableGrid which);

// The chart series of one age-stage value, column j - 1 for stage j = 1..m+1,
// ages 0..MaxAge: NaN where the table shows "-".
std::vector<std::vector<double>> lifeTableGridSeries(const CohortStore& s, const LifeTable& t, LifeTableGrid which);

} // namespace kolmar
