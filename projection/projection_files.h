// SPDX-License-Identifier: GPL-3.0-or-later
// The files of a projection, written next to the data file under OutputBase:
//   the report (fixed-width font): the start, the horizon, λ_u and ψ, and
//     N(t) and the cumulative consumption Σ_{s<=t} C(s) every 10 days (the
//     times t whose day t·u is a multiple of 10) and at the end, with their
//     2.5%, 50% and 97.5% percentiles after the bootstrap;
//   by stage: day t·u, t, N_j(t) for j = 1..m+1 (the stages' whole names,
//     "Female" and "Male" for the adults) and N(t);
//   consumption: day, t, C(t) per time unit, C(t)/u per day, Σ_{s<=t} C(s);
// in the comma files each figure with bands is followed by its three
// percentiles.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "population/life_table.h"
#include "projection/projection_bands.h"
#include "projection/projection_start.h"
#include "store/cohort_store.h"
#include "store/print_layout.h"

namespace kolmar {

// The figures of the cohort's projection at t = 0..steps.
struct ProjectionSeries {
    int m = 0;
    long long steps = 0;
    double timeUnit = 1;
    std::vector<double> stages; // [t * (m + 1) + j - 1], j = 1..m+1
    std::vector<double> N, C, cumulative; // [t]
    double stage(long long t, int j) const
    {
        return stages[static_cast<std::size_t>(t) * static_cast<std::size_t>(m + 1) + static_cast<std::size_t>(j - 1)];
    }
};

struct ProjectionReport {
    ProjectionStart start;
    double horizonDays = 0;
    std::optional<ReleaseAges> releaseAt; // the release: the ages of the adults released
    std::optional<std::uint64_t> seed;   // with the bands
    const ProjectionSeries* series = nullptr;
    const ProjectionBands* bands = nullptr; // none without the bootstrap
};

// The whole names of stage columns j = 1..m+1 (fullStageNames: "Female" and
// "Male" for the adults, a repeated name with its stage number).
std::vector<std::string> projectionStageNames(const CohortStore& s);

// The start in words ("N0 = 10 eggs of age 0", ...).
std::string projectionStartText(const ProjectionReport& r, double timeUnit);

// Whether the report shows time t (its day a multiple of 10, or the end).
bool reportedTime(long long t, long long steps, double timeUnit);

void printProjectionReport(Printer& p, const CohortStore& s, const LifeTable& t, const ProjectionReport& r);
std::string projectionByStage(const CohortStore& s, const std::vector<std::string>& names, const ProjectionReport& r);
std::string projectionConsumption(const CohortStore& s, const ProjectionReport& r);

// Writes the three files.
void writeProjectionFiles(const CohortStore& s, const LifeTable& t, const ProjectionReport& r);

} // namespace kolmar
