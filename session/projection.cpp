// SPDX-License-Identifier: GPL-3.0-or-later
#include "session/projection.h"

#include <cmath>

#include "bootstrap/boot_engine.h"
#include "population/egg_schedule.h"
#include "session/refusals.h"
#include "store/errors.h"
#include "store/output_file_names.h"
#include "store/output_files.h"
#include "store/print_layout.h"

namespace kolmar::session {

namespace {

ProjectionOptions optionsOf(const ProjectionAnswers& a)
{
    ProjectionOptions o;
    o.horizonDays = a.horizonDays;
    o.start = a.start;
    o.bands = a.bands;
    return o;
}

std::string shown(double v) { return displayNumber(roundTo(v, 2)); }

} // namespace

int bandsAsked(double B)
{
    return B == std::floor(B) && B >= 2 && B <= kMaxProjectionSamples ? static_cast<int>(B) : -1;
}

std::optional<std::string> projectionAnswersFault(const ProjectionAnswers& a, double timeUnit)
{
    return projectionFault(optionsOf(a), timeUnit);
}

ProjectionResult runProjection(const CohortStore& s, const LifeTable& t, const EggSchedule& e,
                               const ProjectionAnswers& a, const ProjectionRunControl& control)
{
    OutputCommand command;
    ProjectionControl c;
    c.threads = workerThreads(control.threads);
    c.seed = control.seed ? *control.seed : s.BootSeed;
    c.progress = control.progress;
    c.cancel = control.cancel;
    ProjectionResult result;
    try {
        result.projection = projectPopulation(s, t, e, optionsOf(a), c);
    } catch (const ProjectionRefused& refused) {
        throw NotCarriedOut(refused.what());
    }
    if (result.projection.cancelled)
        throw Cancelled();
    writeProjectionFiles(s, t, result.projection.report());
    command.complete();
    for (const char* name : {kProjectionReportSuffix, kProjectionStagesSuffix, kProjectionConsumptionSuffix})
        result.files.push_back(s.OutputBase + name);

    const ProjectionSeries& S = result.projection.series;
    const auto last = static_cast<std::size_t>(S.steps);
    result.start = projectionStartText(result.projection.report(), S.timeUnit);
    result.day = displayNumber(static_cast<double>(S.steps) * S.timeUnit);
    result.N = shown(S.N[last]);
    result.cumulative = shown(S.cumulative[last]);
    if (const auto& b = result.projection.bands) {
        const int m = S.m;
        result.bandN = shown(b->at(S.steps, m + 2, 0)) + " to " + shown(b->at(S.steps, m + 2, 2));
        result.bandCumulative = shown(b->at(S.steps, m + 4, 0)) + " to " + shown(b->at(S.steps, m + 4, 2));
    }
    return result;
}

} // namespace kolmar::session
