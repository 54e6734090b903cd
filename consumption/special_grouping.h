// SPDX-License-Identifier: GPL-3.0-or-later
// Special grouping and total consumption per sex type.
//
// The special grouping is the run of stages f..g named by the data file's
// two stage names (in either order; f = SGFrom, g = SGTo):
//   SGDevStat        u·Σ_{j=f..g} d(i,j) over the individuals that completed f..g (days)
//   SGConsStat(t)    Σ_{j=f..g} consumption of stage j, every individual of sex type t
//   SGAllConsStat    the same over every individual
//   TypeTotalConsStat(t)  Σ_{j=1..m} consumption, every individual of sex type t
//   TotalConsStat    the same over the cohort: Mean (and MeanKept), SD, SE with divisor n - 1
//   TypeCountMismatch     the type counts do not add up to CohortSize (some sex code
//                         matches no type code letter): "Error!!!!" on the main window
// A name that matches no stage gives stage 0, so a grouping that names no stage
// is 0..0: nobody counts for its development time and its consumption is 0.
// Mean is set when N > 0 and SD when N > 1; otherwise they stay 0 (a cohort
// of one has TotalConsStat SD = SE = 0).
#pragma once

#include "store/cohort_store.h"

namespace kolmar {

void life02(CohortStore& s);

} // namespace kolmar
