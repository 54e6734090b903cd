// SPDX-License-Identifier: GPL-3.0-or-later
// The statistic of N values v_1..v_N (those that are NaN do not exist and
// are left out), summed in their order:
//   Mean = S/N,  Variance = (Q - S²/N) / (N - 1),  √Variance
// with S = Σv and Q = Σv². Equal values have their value as mean and
// variance 0. Q - S²/N loses to rounding about as many digits as Q has
// more than the spread, so the variance is taken from the deviations
// d = v - Mean instead, as (Σd² - (Σd)²/N) / (N - 1): the same number,
// exact to the last digits (the second term takes up the rounding of Mean).
// The bootstrap statistics, the life table's sample statistics and its group
// means all come from here.
#pragma once

#include <cmath>

#include "store/cohort_store.h"

namespace kolmar {

// valueOf(k) for k = 1..N; SE is √Variance (N > 1).
template <class ValueOf>
BootStat sampleStatistic(int N, const ValueOf& valueOf)
{
    BootStat st;
    double low = 0, high = 0;
    for (int k = 1; k <= N; ++k) {
        const double v = valueOf(k);
        if (std::isnan(v))
            continue;
        if (st.N == 0 || v < low)
            low = v;
        if (st.N == 0 || v > high)
            high = v;
        ++st.N;
        st.Sum += v;
    }
    if (st.N == 0)
        return st;
    // Equal values: their value, and no spread at all.
    st.Mean = low == high ? low : st.Sum / st.N;
    if (st.N < 2 || low == high)
        return st;
    double squares = 0, deviations = 0;
    for (int k = 1; k <= N; ++k) {
        const double v = valueOf(k);
        if (std::isnan(v))
            continue;
        const double d = v - st.Mean;
        deviations += d;
        squares += d * d;
    }
    const double spread = squares - deviations * deviations / st.N;
    st.Variance = spread > 0 ? spread / (st.N - 1) : 0;
    st.SE = std::sqrt(st.Variance);
    return st;
}

} // namespace kolmar
