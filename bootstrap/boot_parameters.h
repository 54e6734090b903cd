// SPDX-License-Identifier: GPL-3.0-or-later
// The parameters a bootstrap gives a spread to, each with its whole-cohort
// estimate and where its replicate values lie: C0; z(j) of each stage, of
// all adults and of the pre-adult stages; the stage means (duration,
// development time from the first stage, consumption of the individuals
// that completed and that entered a stage, per sex type, daily consumption);
// and, with the life table's samples, Qp = C0/R0 and Pc = 1/Qp, and after
// step 3 or 3a ψ and ω. A parameter is listed when the bootstrap data files
// write it (a stage nobody completed has no mean, a mean of 0 no spread).
// Names carry stage names, not numbers, so that cohorts whose stage lists
// differ still meet on the stages they share.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "bootstrap/replicate.h"
#include "store/cohort_store.h"

namespace kolmar {

struct BootParameter {
    std::string name;
    double estimate = kNoValue; // the whole cohort's value
    // The value of row b of a set of replicates (kNoValue where it does not exist).
    std::function<double(const BootReplicates&, int)> value;
};

// Which parameters of the life table's samples exist.
struct ParameterScope {
    bool qp = false;  // R0 of every sample (the same samples)
    bool psi = false; // ψ and ω (the same samples after step 3 or 3a)
};

// The parameters of the cohort in s (after the Basic Run, and step 3 or 3a
// for ψ and ω), C0 first, then z(j), the stage means, then ψ, ω, Qp and Pc.
// Qp of a row is read from BootQp, Pc is its reciprocal.
std::vector<BootParameter> bootParameters(const CohortStore& s, const ParameterScope& scope);

// The values of one parameter in rows 1..r.B, kept in row order.
std::vector<double> parameterValues(const BootParameter& p, const BootReplicates& r);

} // namespace kolmar
