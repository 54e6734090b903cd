// SPDX-License-Identifier: GPL-3.0-or-later
// The bands of a projection: B samples of the cohort drawn from the seed as
// the life table's bootstrap draws them (bootstrap/life_table_samples.h; a
// sample without eggs drawn again), each projected from the same start
// with its own g, d, f and c (projection/projection_tables.h), and at every
// t the 2.5%, 50% and 97.5% percentiles over the B samples of each figure
//   q = 1..m+1: N_j(t),  m+2: N(t),  m+3: C(t),  m+4: Σ_{s<=t} C(s)
// by the percentile rule of bootstrap/confidence_intervals.h: pointwise,
// each t and figure on its own. Every sample is projected whole by one
// thread, so the bands are the same on any number of threads. The figures
// of every sample are kept for a span of times at once, as many times as
// fit in a fixed amount of memory; a longer horizon is projected again for
// each further span.
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "population/egg_schedule.h"
#include "population/life_table.h"
#include "store/cohort_store.h"

namespace kolmar {

inline constexpr double kBandProbabilities[] = {0.025, 0.5, 0.975};

struct ProjectionBands {
    int B = 0;
    int figures = 0;          // m + 4
    long long steps = 0;      // t = 0..steps
    long long redrawn = 0;    // samples drawn again for having no eggs
    // [(t * figures + q - 1) * 3 + k] for the probabilities k = 0, 1, 2.
    std::vector<double> percentiles;
    double at(long long t, int q, int k) const
    {
        return percentiles[(static_cast<std::size_t>(t) * static_cast<std::size_t>(figures) + static_cast<std::size_t>(q - 1)) * 3 +
                           static_cast<std::size_t>(k)];
    }
};

struct BandControl {
    int threads = 1;
    const std::atomic<bool>* cancel = nullptr;
    // The sample projections done of all (B for each span of times), on the calling thread.
    std::function<void(int done, int total)> progress;
    std::size_t keptValues = std::size_t(1) << 25; // the figures kept at once
};

struct BandOutcome {
    std::optional<ProjectionBands> bands; // none: cancelled, or a sample overflowed
    std::optional<long long> overflowStep; // the first t at which a sample's figures leave the doubles
};

// The bands of B samples of the cohort in s (after its Basic Run; e its
// egg schedule, t its table with eggs) from population (n(x,j,0)).
BandOutcome projectionBands(const CohortStore& s, const LifeTable& t, const EggSchedule& e,
                            const std::vector<double>& population, long long steps, int B, std::uint64_t seed,
                            const BandControl& control);

} // namespace kolmar
