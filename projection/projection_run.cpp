// SPDX-License-Identifier: GPL-3.0-or-later
#include "projection/projection_run.h"

#include <cmath>

#include "projection/population_projection.h"
#include "projection/projection_tables.h"
#include "store/print_layout.h"

namespace kolmar {

// Checks a projection's options, runs the cohort's own projection and, when asked, the bands, and
// hands the result to the writers. projectPopulation refuses what can be judged beforehand, then
// steps a Projector from t = 0 and records its figures up to the last time unit; the bands come
// afterwards from the same start population. Faults travel as optional texts and become
// ProjectionRefused there, while cancelling is returned as a flag. The report made here points
// into its Projection, which has to outlive it and stay in place.
ProjectionReport Projection::report() const
{
    ProjectionReport r;
    r.start = options.start;
    r.horizonDays = options.horizonDays;
    r.releaseAt = releaseAt;
    r.series = &series;
    if (bands) {
        r.bands = &*bands;
        r.seed = seed;
    }
    return r;
}

std::optional<std::string> horizonFault(double horizonDays, double timeUnit)
{
    // Tested before projectionSteps, which requires a horizon above 0; isfinite turns away NaN and
    // infinity.
    if (!std::isfinite(horizonDays) || !(horizonDays > 0))
        return std::string("The horizon of the projection must be a number of days greater than 0.");
    if (projectionSteps(horizonDays, timeUnit) > kMaxProjectionSteps)
        return "The horizon of " + plainForm(horizonDays) + " days is longer than the " +
               plainForm(kMaxProjectionSteps) + " time units a projection runs at most (" +
               plainForm(static_cast<double>(kMaxProjectionSteps) * timeUnit) + " days).";
    return std::nullopt;
}

std::optional<std::string> projectionFault(const ProjectionOptions& o, double timeUnit)
{
    if (const auto fault = horizonFault(o.horizonDays, timeUnit))
        return fault;
    if (const auto fault = startFault(o.start))
        return fault;
    // 0 asks for no bands, and a single sample is refused.
    if (o.bands != 0 && (o.bands < 2 || o.bands > kMaxProjectionSamples))
        return "The number of samples of the bands must be 2 to " + plainForm(kMaxProjectionSamples) + ".";
    return std::nullopt;
}

std::string overflowMessage(long long t, double timeUnit, bool sample)
{
    // At t = 0 there is no earlier time unit to suggest. Otherwise t = 201 with a unit of 0.5
    // names day 100.5 and a largest horizon of 100 days.
    if (t == 0)
        return std::string(sample ? "In a bootstrap sample the" : "The") +
               " population the projection starts from is too large: its consumption exceeds the range of the "
               "numbers at day 0.";
    return std::string(sample ? "In a bootstrap sample the" : "The") + " projected population or its consumption " +
           "exceeds the range of the numbers at day " + plainForm(static_cast<double>(t) * timeUnit) +
           ": the largest horizon that fits is " + plainForm(static_cast<double>(t - 1) * timeUnit) + " days.";
}

Projection projectPopulation(const CohortStore& s, const LifeTable& t, const EggSchedule& e,
                             const ProjectionOptions& o, const ProjectionControl& control)
{
    if (const auto fault = projectionFault(o, s.TimeUnit))
        throw ProjectionRefused(*fault);
    if (const auto fault = startFaultFor(o.start, s, t))
        throw ProjectionRefused(*fault);
    if (o.bands != 0 && !t.stable)
        throw ProjectionRefused("The bands of the projection are drawn from the bootstrap samples of the life "
                                "table, and no female of the cohort laid an egg.");
    Projection out;
    out.options = o;
    out.seed = control.seed;
    if (o.start.kind == ProjectionStartKind::Release)
        out.releaseAt = releaseAges(s);
    const long long steps = projectionSteps(o.horizonDays, s.TimeUnit);
    const std::vector<double> population = startPopulation(o.start, s, t);
    const ProjectionTables tables = cohortTables(s, t);

    ProjectionSeries& S = out.series;
    const int m = s.StageCount;
    S.m = m;
    S.steps = steps;
    S.timeUnit = s.TimeUnit;
    // The horizon check has held steps to kMaxProjectionSteps, which bounds the rows allocated
    // here; the + 1 is for t = 0.
    S.stages.resize(static_cast<std::size_t>(steps + 1) * static_cast<std::size_t>(m + 1));
    for (auto* v : {&S.N, &S.C, &S.cumulative})
        v->resize(static_cast<std::size_t>(steps + 1));
    Projector p;
    p.start(tables, population);
    for (;; p.step()) {
        // The test comes before the figures are stored, so the series takes in finite numbers, and
        // p.t is the first time unit that fails.
        if (!p.finite(s.TimeUnit))
            throw ProjectionRefused(overflowMessage(p.t, s.TimeUnit, false));
        const auto i = static_cast<std::size_t>(p.t);
        for (int j = 1; j <= m + 1; ++j)
            S.stages[i * static_cast<std::size_t>(m + 1) + static_cast<std::size_t>(j - 1)] =
                p.stageTotals[static_cast<std::size_t>(j)];
        S.N[i] = p.N;
        S.C[i] = p.C;
        S.cumulative[i] = p.cumulative;
        if (p.t == steps)
            break;
    }

    if (o.bands != 0) {
        BandControl bc;
        bc.threads = control.threads;
        bc.cancel = control.cancel;
        bc.progress = control.progress;
        BandOutcome b = projectionBands(s, t, e, population, steps, o.bands, control.seed, bc);
        // An overflow and a cancel both come back without bands, so the overflow has to be looked
        // at first.
        if (b.overflowStep)
            throw ProjectionRefused(overflowMessage(*b.overflowStep, s.TimeUnit, true));
        if (!b.bands) {
            // The cohort's own series is complete at this point and stays in the result; bands is
            // left empty.
            out.cancelled = true;
            return out;
        }
        out.bands = std::move(b.bands);
    }
    return out;
}

} // namespace kolmar
