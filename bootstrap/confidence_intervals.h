// SPDX-License-Identifier: GPL-3.0-or-later
// 95% confidence intervals of the bootstrapped parameters.
//
// Percentile rule: the p-quantile of the N replicate values that exist,
// sorted v(1) <= ... <= v(N), is the value at rank h = 1 + p(N - 1),
// interpolated linearly between v(floor h) and v(ceil h). The percentile
// interval is (q(0.025), q(0.975)).
//
// Bias-corrected and accelerated (BCa) interval: with the whole cohort's
// estimate e,
//   z0 = Φ⁻¹((#{v < e} + #{v = e}/2) / N)                 (bias correction)
//   a  = Σ (t̄ - t(i))³ / (6 (Σ (t̄ - t(i))²)^(3/2))         (acceleration)
// over the jackknife values t(i) of the cohort without individual i, and
// the limits q(Φ(z0 + (z0 + z)/(1 - a(z0 + z)))) for z = Φ⁻¹(0.025) and
// Φ⁻¹(0.975). Equal jackknife values give a = 0.
//
// A limit that cannot exist is left out with the reason: fewer than two
// replicates with a value; every replicate equal (no BCa); every replicate
// on one side of the estimate (infinite bias correction); a cohort that
// loses the value without one of its individuals (no acceleration).
#pragma once

#include "store/output_file_names.h"

#include <string>
#include <vector>

#include "bootstrap/boot_parameters.h"
#include "bootstrap/replicate.h"
#include "store/cohort_store.h"

namespace kolmar {


// Φ and Φ⁻¹ of the standard normal distribution.
double normalCdf(double z);
double normalQuantile(double p);

// The p-quantile of sorted values by the percentile rule (sorted not empty).
double percentileOf(const std::vector<double>& sorted, double p);

// The same quantiles of values in any order (not empty), found by selecting
// the ranks they need rather than sorting all; values is reordered.
std::vector<double> quantilesOf(std::vector<double>& values, const std::vector<double>& ps);

struct Limits {
    double lower = kNoValue, upper = kNoValue;
    std::string why; // empty when both limits exist
    bool exist() const { return why.empty(); }
};

struct ParameterInterval {
    std::string name;
    double estimate = kNoValue;
    double mean = kNoValue, se = kNoValue; // over the replicates with a value
    Limits percentile, bca;
};

// The jackknife acceleration; kNoValue when a jackknife value is missing or
// there are fewer than two.
double jackknifeAcceleration(const std::vector<double>& jackknife);

// The intervals of one parameter from its replicate values (kNoValue where
// a replicate has none) and its jackknife values.
ParameterInterval parameterInterval(const std::string& name, double estimate, const std::vector<double>& values,
                                    const std::vector<double>& jackknife);

// The cohort of the pool without each individual i = 1..PoolSize in turn
// (row i), recomputed as replicates of PoolSize - 1 individuals; the life
// table's ψ and Qp of every row use the whole cohort's λ and R0.
BootReplicates jackknifeReplicates(const ReplicateContext& ctx, int m, double lambda, double r0);

// Every parameter's intervals, in the order of bootParameters.
std::vector<ParameterInterval> confidenceIntervals(const CohortStore& s, const BootReplicates& r,
                                                   const ReplicateContext& ctx, const ParameterScope& scope);

// OutputBase & "_0F_Bootstrap confidence intervals.txt": a header record,
// one record per parameter, then a record for each interval left out,
// saying why.
void writeConfidenceIntervals(const std::string& path, const std::vector<ParameterInterval>& intervals);

// The interval as the command line prints it: "lower to upper", or "-".
std::string intervalText(const Limits& limits, int decimals = 4);

} // namespace kolmar
