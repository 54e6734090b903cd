// SPDX-License-Identifier: GPL-3.0-or-later
// A projection of the cohort's population from a start over a horizon of H
// days (t = 0..T, T the last time unit with T·u <= H), with on request its
// bands from B samples of the life table (projection/projection_bands.h).
// It is refused, before any figure is computed, for a horizon that is not a
// number greater than 0 or longer than kMaxProjectionSteps time units and
// a start that does not fit the cohort; and after the cohort's or a
// sample's projection when N, C or the cumulative consumption would leave
// the range of the doubles at some t, naming the largest horizon that fits,
// (t - 1)·u days.
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>

#include "population/egg_schedule.h"
#include "population/life_table.h"
#include "projection/projection_bands.h"
#include "projection/projection_files.h"
#include "projection/projection_start.h"
#include "store/cohort_store.h"

namespace kolmar {

inline constexpr long long kMaxProjectionSteps = 100000;
inline constexpr int kMaxProjectionSamples = 100000;

struct ProjectionOptions {
    double horizonDays = 90;
    ProjectionStart start;
    int bands = 0; // B samples for the bands, 2..kMaxProjectionSamples; 0: none
};

struct ProjectionControl {
    int threads = 1;
    std::uint64_t seed = 0; // of the bands' samples
    std::function<void(int done, int total)> progress; // the bands' sample projections
    const std::atomic<bool>* cancel = nullptr;
};

struct Projection {
    ProjectionOptions options;
    ProjectionSeries series;
    std::optional<ProjectionBands> bands;
    std::optional<ReleaseAges> releaseAt;
    std::uint64_t seed = 0;
    bool cancelled = false;

    ProjectionReport report() const;
};

// Why a projection was not made: the message to show.
class ProjectionRefused : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// What is wrong with the horizon or the start's numbers, whatever the cohort.
std::optional<std::string> horizonFault(double horizonDays, double timeUnit);
std::optional<std::string> projectionFault(const ProjectionOptions& o, double timeUnit);

// The message of a projection whose figures leave the doubles at time unit t.
std::string overflowMessage(long long t, double timeUnit, bool sample);

// The projection of the cohort in s (after its Basic Run; e its egg
// schedule, t its table). Throws ProjectionRefused; cancelled when the
// cancel flag was set during the bands.
Projection projectPopulation(const CohortStore& s, const LifeTable& t, const EggSchedule& e,
                             const ProjectionOptions& o, const ProjectionControl& control);

} // namespace kolmar
