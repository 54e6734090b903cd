// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/run_projection.h"

#include <cmath>
#include <cstdlib>
#include <iostream>

#include "cli/commands.h"

namespace kolmar::cli {

namespace {

// The number a whole option text reads as; NaN when it is not one.
double numberOf(const std::string& text)
{
    // strtod converts nothing in an empty text and leaves end at its start, which is also its end,
    // so without this test an empty text would read as 0.
    if (text.empty())
        return std::nan("");
    char* end = nullptr;
    const double v = std::strtod(text.c_str(), &end);
    // The number must reach the end of the text: "12" gives 12, while "12x" stops at the x and
    // gives NaN.
    return end == text.c_str() + text.size() ? v : std::nan("");
}

} // namespace

// The numbers are bound as text, so an empty string can mean "not given"; projectionAnswers
// converts them after parsing.
void addProjectionOptions(CLI::App& command, ProjectionArguments& o)
{
    command.add_option("--project", o.horizon,
                       "after the life table (--fecundity): project the population and its consumption over DAYS "
                       "days")
        ->type_name("DAYS");
    // The option itself is kept because o.start is preset to "eggs", and its text cannot show
    // whether the user gave it.
    o.startOption = command
                        .add_option("--project-start", o.start,
                                    "the projection's start: eggs (N0 eggs of age 0), stable (N0 at the stable "
                                    "age-stage distribution) or release (adult females and males)")
                        ->check(CLI::IsMember({"eggs", "stable", "release"}))
                        ->capture_default_str();
    command.add_option("--project-size", o.size, "N0, the eggs or individuals the projection starts from (default 10)")
        ->type_name("N0");
    command.add_option("--project-females", o.females, "the female adults released (--project-start release)")
        ->type_name("F");
    command.add_option("--project-males", o.males, "the male adults released (--project-start release)")
        ->type_name("M");
    command.add_option("--project-samples", o.samples,
                       "with --bootstrap same: the bands from the first B samples of the life table (default 1000)")
        ->type_name("B");
}

// Needs addProjectionOptions to have set startOption. The combinations are checked first and the
// first misfit throws, so the answers are built only from options that fit together.
std::optional<session::ProjectionAnswers> projectionAnswers(const ProjectionArguments& o, bool fecundity,
                                                            bool bootstrap, double timeUnit)
{
    const bool release = o.start == "release";
    if (o.horizon.empty()) {
        // count() catches "--project-start eggs" without --project, although the value equals the
        // default.
        if (o.startOption->count() > 0 || !o.size.empty() || !o.females.empty() || !o.males.empty() ||
            !o.samples.empty())
            throw UsageError("--project-start, --project-size, --project-females, --project-males and "
                             "--project-samples need --project");
        return std::nullopt;
    }
    if (!fecundity)
        throw UsageError("--project needs --fecundity: the projection runs on the life table from the eggs");
    if (!o.samples.empty() && !bootstrap)
        throw UsageError("--project-samples needs --bootstrap same: the bands use the life table's samples");
    if (release && !o.size.empty())
        throw UsageError("--project-size is the N0 of the eggs and stable starts: a release gives --project-females "
                         "and --project-males");
    if (!release && (!o.females.empty() || !o.males.empty()))
        throw UsageError("--project-females and --project-males need --project-start release");
    session::ProjectionAnswers a;
    // numberOf raises no error itself: text that is not a number enters the answers as NaN, and
    // projectionAnswersFault judges them below.
    a.horizonDays = numberOf(o.horizon);
    // Dereferenced without a test: the start is the preset "eggs" or one of the three words
    // IsMember admits, and startOfWord must know each of them.
    a.start.kind = *startOfWord(o.start);
    // Without --project-size the default size of the answers stands.
    if (!o.size.empty())
        a.start.size = numberOf(o.size);
    if (release) {
        // A sex left out counts as 0: --project-females 5 alone releases 5 females and no males.
        a.start.females = o.females.empty() ? 0 : numberOf(o.females);
        a.start.males = o.males.empty() ? 0 : numberOf(o.males);
    }
    // Bands are requested even without --project-samples, using the default count; without a
    // bootstrap a.bands is left as it was created.
    if (bootstrap) {
        a.bands = session::bandsAsked(o.samples.empty() ? session::kDefaultProjectionBands : numberOf(o.samples));
    }
    if (const auto fault = session::projectionAnswersFault(a, timeUnit))
        throw UsageError(*fault);
    return a;
}

void runAndPrintProjection(const CohortStore& s, const LifeTable& t, const EggSchedule& eggs,
                           const session::ProjectionAnswers& answers, int threads, ChartImageWriter* charts)
{
    session::ProjectionRunControl control;
    control.threads = threads;
    const session::ProjectionResult r = session::runProjection(s, t, eggs, answers, control);
    std::cout << "Projection from " << r.start << "\n";
    std::cout << "N at day " << r.day << ": " << r.N << "\n";
    std::cout << "Cumulative consumption to day " << r.day << ": " << r.cumulative << "\n";
    // bandN stands for both bands: bandCumulative is read without its own test, so the two must be
    // set together.
    if (r.bandN) {
        std::cout << "95% band of N at day " << r.day << ": " << *r.bandN << "\n";
        std::cout << "95% band of the cumulative consumption: " << *r.bandCumulative << "\n";
    }
    // A null charts means no images. The figures are printed first, so an image that fails does
    // not hold them back.
    if (charts)
        for (const std::string& path : charts->writeProjectionCharts(s, r.projection.report()))
            std::cout << "Chart: " << path << "\n";
}

} // namespace kolmar::cli
