// SPDX-License-Identifier: GPL-3.0-or-later
// Sums of one quantity v over a group of N individuals, and the summary
// statistics built from them:
//   Mean = Σv / N                         (N > 0)
//   Var  = (Σv² - (Σv)² / N) / (N - 1)    (N > 1), never below 0
//   SD   = √Var,  SE = SD / √N
// Var is exactly 0 when every value of the group is the same, so that equal
// values never show a spread that is only rounding; a variance that rounding
// makes slightly negative is 0.
#pragma once

#include <cmath>

#include "store/cohort_store.h"

namespace kolmar {

struct StatSums {
    int n = 0;
    double sum = 0, sumSq = 0;
    double min = 0, max = 0; // first value, then strictly smaller / strictly greater ones

    void add(double v)
    {
        if (n == 0) {
            min = v;
            max = v;
        } else {
            if (v > max)
                max = v;
            if (v < min)
                min = v;
        }
        ++n;
        sum += v;
        sumSq += v * v;
    }

    double mean() const { return sum / n; }
    double variance() const
    {
        if (n < 2 || min == max)
            return 0;
        const double var = (sumSq - sum * sum / n) / (n - 1);
        return var > 0 ? var : 0;
    }
};

// Which fields of a StageStat a family fills, besides N, Sum and SumSq.
enum StatField : unsigned {
    kMean = 1u << 0,     // Mean, when N > 0
    kSD = 1u << 1,       // SD, when N > 1
    kVar = 1u << 2,      // Var, when N > 1
    kSE = 1u << 3,       // SE, when N > 1
    kMinMax = 1u << 4,   // Min and Max, when N > 0
    kNKept = 1u << 5,    // NKept = N
    kMeanKept = 1u << 6, // MeanKept = Mean, when N > 0
};

// Writes the sums into st and the fields asked for. Fields whose condition
// does not hold (an empty group, a group of one) keep their contents.
inline void fillStat(StageStat& st, const StatSums& a, unsigned fields)
{
    st.N = a.n;
    st.Sum = a.sum;
    st.SumSq = a.sumSq;
    if (fields & kNKept)
        st.NKept = a.n;
    if (a.n == 0)
        return;
    if (fields & kMean)
        st.Mean = a.mean();
    if (fields & kMeanKept)
        st.MeanKept = st.Mean;
    if (fields & kMinMax) {
        st.Min = a.min;
        st.Max = a.max;
    }
    if (a.n == 1)
        return;
    const double var = a.variance();
    const double sd = std::sqrt(var);
    if (fields & kVar)
        st.Var = var;
    if (fields & kSD)
        st.SD = sd;
    if (fields & kSE)
        st.SE = sd / std::sqrt(static_cast<double>(a.n));
}

} // namespace kolmar
