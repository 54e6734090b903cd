// SPDX-License-Identifier: GPL-3.0-or-later
#include "projection/projection_bands.h"

#include <algorithm>
#include <chrono>
#include <limits>

#include "bootstrap/confidence_intervals.h"
#include "bootstrap/life_table_samples.h"
#include "bootstrap/parallel_tasks.h"
#include "projection/population_projection.h"
#include "projection/projection_tables.h"

namespace kolmar {

namespace {

// Turns B resampled cohorts into percentile tables of their projections, taking the horizon in
// spans of times so that the memory stays bounded. Within a span, tasks of up to 8 samples run on
// the threads: a sample's tables are built, projected from t = 0, and its figures written to its
// own cells of the shared kept. When the tasks are over, the cancel flag is checked and then
// overflow, the smallest t at which a sample's figures stopped being finite, before percentiles
// are taken. That order matters, since either event leaves cells of kept unfilled.
constexpr int kSamplesPerTask = 8;

// Projector holds a pointer to its tables, so the sample sits beside it and stays in place while
// it steps; sampleTables refills it before the next start.
struct ThreadWork {
    SampleTablesWork tables;
    ProjectionTables sample;
    Projector projector;
};

// a = min(a, v) for all threads.
void lower(std::atomic<long long>& a, long long v)
{
    long long seen = a.load();
    // A failed exchange reloads seen, so the loop runs until v is stored or another thread has put
    // in a value of v or less.
    while (v < seen && !a.compare_exchange_weak(seen, v)) {
    }
}

} // namespace

BandOutcome projectionBands(const CohortStore& s, const LifeTable& t, const EggSchedule& e,
                            const std::vector<double>& population, long long steps, int B, std::uint64_t seed,
                            const BandControl& control)
{
    BandOutcome outcome;
    const int m = s.StageCount, Q = m + 4, n = s.CohortSize;
    const int threads = std::max(1, control.threads);
    std::optional<LifeTableSamples> samples = drawLifeTableSamples(e, t, B, seed, threads, control.cancel);
    // Without samples neither member of outcome is set, which projectPopulation reads as
    // cancelled.
    if (!samples)
        return outcome;
    const BootFile11& drawn = samples->file;
    const ProjectionIndividuals individuals = projectionIndividuals(s, e);

    ProjectionBands bands;
    bands.B = B;
    bands.figures = Q;
    bands.steps = steps;
    bands.redrawn = samples->redrawn;
    bands.percentiles.assign(static_cast<std::size_t>(steps + 1) * static_cast<std::size_t>(Q) * 3, 0.0);

    // The times of one span, and the figures of every sample in it: [((t - t0) * Q + q - 1) * B + b - 1].
    const auto perTime = static_cast<std::size_t>(Q) * static_cast<std::size_t>(B);
    // With m = 6 and B = 10000 one time takes 10 * 10000 = 100000 values, so the default 33554432
    // kept values give a span of 335 times; steps = 1000 then needs 1335 / 335 = 3 spans: 0..334,
    // 335..669 and 670..1000. The minimum of 1 keeps the loop moving when one time alone exceeds
    // keptValues.
    const long long span = std::max<long long>(1, static_cast<long long>(control.keptValues / perTime));
    std::vector<double> kept;
    std::atomic<long long> overflow{steps + 1};
    std::atomic<bool> stop{false};
    const double u = s.TimeUnit;
    const std::size_t tasks = static_cast<std::size_t>((B + kSamplesPerTask - 1) / kSamplesPerTask);
    const long long spans = (steps + span) / span;
    const int total = static_cast<int>(std::min<long long>(spans * B, std::numeric_limits<int>::max()));
    int before = 0; // the samples of the spans done

    for (long long t0 = 0; t0 <= steps; t0 += span) {
        const long long t1 = std::min(steps, t0 + span - 1);
        kept.assign(static_cast<std::size_t>(t1 - t0 + 1) * perTime, 0.0);
        std::atomic<int> done{0};
        runWatchedTasks(
            threads, tasks, stop, [] { return ThreadWork{}; },
            [&](ThreadWork& w, std::size_t task, const auto&) {
                const int first = static_cast<int>(task) * kSamplesPerTask + 1;
                const int last = std::min(B, first + kSamplesPerTask - 1);
                for (int b = first; b <= last; ++b) {
                    if (control.cancel && control.cancel->load(std::memory_order_relaxed))
                        return false;
                    sampleTables(individuals, drawn.sample(b), n, w.tables, w.sample);
                    Projector& p = w.projector;
                    p.start(w.sample, population);
                    // kept stores figures but not populations, so a later span has to step through
                    // the earlier times again without storing them.
                    for (;; p.step()) {
                        if (!p.finite(u)) {
                            lower(overflow, p.t);
                            break;
                        }
                        if (p.t >= t0) {
                            // The figures of one sample lie B cells apart, which puts the B values
                            // of one figure side by side for the percentiles. Two samples share no
                            // cell, so the threads write without a lock.
                            double* cell = kept.data() + static_cast<std::size_t>(p.t - t0) * perTime +
                                           static_cast<std::size_t>(b - 1);
                            for (int q = 1; q <= m + 1; ++q)
                                cell[static_cast<std::size_t>(q - 1) * static_cast<std::size_t>(B)] =
                                    p.stageTotals[static_cast<std::size_t>(q)];
                            cell[static_cast<std::size_t>(m + 1) * static_cast<std::size_t>(B)] = p.N;
                            cell[static_cast<std::size_t>(m + 2) * static_cast<std::size_t>(B)] = p.C;
                            cell[static_cast<std::size_t>(m + 3) * static_cast<std::size_t>(B)] = p.cumulative;
                        }
                        if (p.t == t1)
                            break;
                    }
                    done.fetch_add(1, std::memory_order_relaxed);
                }
                return true;
            },
            [&] {
                if (control.progress)
                    control.progress(std::min(total, before + done.load()), total);
                return !(control.cancel && control.cancel->load());
            },
            std::chrono::milliseconds(100));
        before = static_cast<int>(std::min<long long>(static_cast<long long>(before) + B, total));
        if (control.cancel && control.cancel->load())
            return outcome;
        if (overflow.load() <= steps) {
            outcome.overflowStep = overflow.load();
            return outcome;
        }
        // The percentiles of each time and figure of the span.
        const std::size_t rows = static_cast<std::size_t>(t1 - t0 + 1) * static_cast<std::size_t>(Q);
        const std::vector<double> ps(std::begin(kBandProbabilities), std::end(kBandProbabilities));
        runTasks(threads, (rows + 63) / 64, [&](std::size_t chunk) {
            std::vector<double> values;
            for (std::size_t r = chunk * 64; r < std::min(rows, chunk * 64 + 64); ++r) {
                values.assign(kept.begin() + static_cast<std::ptrdiff_t>(r * static_cast<std::size_t>(B)),
                              kept.begin() + static_cast<std::ptrdiff_t>((r + 1) * static_cast<std::size_t>(B)));
                const std::vector<double> q = quantilesOf(values, ps);
                // With t0 = 335 and Q = 10, row r = 12 is t = 336, q = 3, and at = (3350 + 12) * 3
                // = 10086, the same place that ProjectionBands::at computes.
                const std::size_t at = (static_cast<std::size_t>(t0) * static_cast<std::size_t>(Q) + r) * 3;
                std::copy(q.begin(), q.end(), bands.percentiles.begin() + static_cast<std::ptrdiff_t>(at));
            }
        });
    }
    outcome.bands = std::move(bands);
    return outcome;
}

} // namespace kolmar
