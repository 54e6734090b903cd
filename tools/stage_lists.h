// SPDX-License-Identifier: GPL-3.0-or-later
// An individual's consumption list of one stage as the tools rewrite it: the
// values that fall within the stage's |d(i,j)| time units (those before the
// closing -1), optionally padded with 0 to one value per time unit.
#pragma once

#include <vector>

#include "store/cohort_store.h"

namespace kolmar {

// The values of stage j read before its closing -1, at most |d(i,j)| of them.
std::vector<double> stageValues(const CohortStore& s, int i, int j);

// The same padded with 0 to |d(i,j)| values.
std::vector<double> paddedStageList(const CohortStore& s, int i, int j);

// The last stage individual i entered: its stage of death, or m.
int lastStageEntered(const CohortStore& s, int i);

} // namespace kolmar
