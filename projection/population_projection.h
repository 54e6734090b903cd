// SPDX-License-Identifier: GPL-3.0-or-later
// The projection of a population n(x,j,t) (ages x, stage columns j = 1..m+1,
// times t in time units) by the tables g, d, f, c of
// projection/projection_tables.h: each time unit
//   n(x+1,1,t+1) = g(x,1)n(x,1,t)
//   n(x+1,j,t+1) = g(x,j)n(x,j,t) + d(x,j-1)n(x,j-1,t)   j = 2..m
//   n(x+1,m+1,t+1) = g(x,m+1)n(x,m+1,t) + d(x,m)n(x,m-1,t)  (the males)
//   n(0,1,t+1) = Σ_x f(x)n(x,m,t)                           (the eggs laid)
// and the rest dies (the last age entirely). At each t
//   N_j(t) = Σ_x n(x,j,t),  N(t) = Σ_j N_j(t),
//   C(t) = Σ_x Σ_j n(x,j,t)c(x,j)  (per time unit; C/u per day),
//   the cumulative consumption Σ_{s<=t} C(s).
// Started at the stable distribution a(x,j) the population grows by λ_u
// each time unit, and C/N = Σ a(x,j)c(x,j) = ψ (summed from age 0).
#pragma once

#include <vector>

#include "projection/projection_tables.h"

namespace kolmar {

// The last time unit T with T·u <= horizon days (horizon > 0, u > 0).
long long projectionSteps(double horizonDays, double timeUnit);

class Projector {
public:
    // Starts at t = 0 from n(x,j,0) in the tables' layout.
    void start(const ProjectionTables& tables, const std::vector<double>& population);
    // From t to t + 1.
    void step();

    int t = 0;
    std::vector<double> stageTotals; // N_j(t), j = 1..m+1 (cell 0 unused)
    double N = 0, C = 0, cumulative = 0;
    // Whether every figure of t is a finite number (per day too, dividing by u).
    bool finite(double timeUnit) const;
    // n(x,j,t) in the tables' layout.
    const std::vector<double>& population() const { return now_; }

private:
    void sums();

    const ProjectionTables* tables_ = nullptr;
    std::vector<double> now_, next_;
    std::vector<int> from_, to_; // [j]: the ages x that feed column j at x + 1
};

} // namespace kolmar
