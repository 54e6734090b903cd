// SPDX-License-Identifier: GPL-3.0-or-later
// kolmar-cli run DATAFILE --fecundity FILE [--stable-tables] [--bootstrap
// same --replicates B --seed S --threads N]: after the Basic Run, the life
// table from the egg record, step 3a on Kolmar's own file 10A and the
// bootstrap of the life table and the consumption on the same samples (see
// bootstrap/life_table_analysis.h, run by session/analysis.h). Prints R0, r,
// λ, T and GRR, the result message of step 3a and the bootstrap's figures.
#pragma once

#include "session/session.h"
#include "store/cohort_store.h"

namespace kolmar::cli {

void printLifeTable(const CohortStore& s, const LifeTableAnalysis& analysis);

} // namespace kolmar::cli
