// SPDX-License-Identifier: GPL-3.0-or-later
// The life table's parameters as the windows and the page show them once
// the bootstrap has run: beside each value its SE, and for r, λ, R0, T and
// GRR the bootstrap's mean, SE and percentile and BCa 95% intervals, every
// number rounded as the views round it with its full value behind it.
#pragma once

#include <vector>

#include "bootstrap/confidence_intervals.h"
#include "population/life_table.h"
#include "reports/result_tables.h"

namespace kolmar {

// Without intervals: Symbol, Value, SE, Meaning (lifeTableParameterTable).
// With them: Symbol, Value, SE, Bootstrap mean, Percentile 95%, BCa 95%,
// Meaning; the SE of r, λ, R0, T and GRR is the bootstrap's, an interval
// that does not exist shows "-".
TextTable lifeTableParameterTable(const LifeTable& t, const std::vector<ParameterInterval>& intervals);

} // namespace kolmar
