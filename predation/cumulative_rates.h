// SPDX-License-Identifier: GPL-3.0-or-later
// Cumulative rates of consumption and reproduction at each age x:
//   C(x) = Σ_{y≤x} l(y)c(y)  (cumulative net consumption),  R(x) from the life table,
//   P(x) = R(x)/C(x)  (conversion),  Q(x) = C(x)/R(x)  (transformation),
//   W(x) = l(x)m(x) / l(x)c(x),  G(x) = l(x)c(x) / l(x)m(x).
#pragma once

#include "store/cohort_store.h"

namespace kolmar {

// P(x) = R(x)/C(x) for x = 1..MaxAge where C(x) is not 0; other ages keep
// their earlier P(x).
void computeCumulativeConversionRate(CohortStore& s);

// OutputBase & "_4a_Fig_Cx_Rx_Px_Wx_Gx.txt": x, C(x), R(x), P(x), W(x), G(x),
// "-" for W or G where its divisor is 0; no record for an age where l(x)c(x)
// or l(x)m(x) is negative.
void WriteCxRxPx(CohortStore& s);

// OutputBase & "_4b_Fig_Cx_Rx_Qx.txt": x, C(x), R(x), Q(x), "-" for Q where
// R(x) is 0; no record for an age where R(x) is negative.
void WriteQx(CohortStore& s);

} // namespace kolmar
