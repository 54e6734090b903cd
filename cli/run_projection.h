// SPDX-License-Identifier: GPL-3.0-or-later
// The projection options of kolmar-cli run: --project DAYS [--project-start
// eggs|stable|release] [--project-size N0] [--project-females F]
// [--project-males M] [--project-samples B]. After the life table from
// --fecundity, the population and its consumption projected over DAYS days
// (see session/projection.h); with --bootstrap same, bands from the first B
// samples of the life table's bootstrap (the same seed). Prints the start,
// N and the cumulative consumption at the horizon and their bands; with
// --charts, the projection's three charts.
#pragma once

#include <string>

#include <CLI/CLI.hpp>

#include "cli/run_charts.h"
#include "session/views.h"
#include "session/projection.h"
#include "store/cohort_store.h"

namespace kolmar::cli {

struct ProjectionArguments {
    std::string horizon; // empty: no projection
    std::string start = "eggs";
    std::string size;    // empty: 10
    std::string females, males;
    std::string samples; // empty: 1000
    CLI::Option* startOption = nullptr;
};

void addProjectionOptions(CLI::App& command, ProjectionArguments& options);

// The answers of the projection; none without --project. Throws
// UsageError for an option that does not fit the others (bootstrap: whether
// the bootstrap of the life table runs) or a refused horizon or start.
std::optional<session::ProjectionAnswers> projectionAnswers(const ProjectionArguments& options, bool fecundity,
                                                            bool bootstrap, double timeUnit);

// Runs the projection after the life table and prints its figures; writes
// its charts when charts is given.
void runAndPrintProjection(const CohortStore& s, const LifeTable& t, const EggSchedule& eggs,
                           const session::ProjectionAnswers& answers, int threads, ChartImageWriter* charts);

} // namespace kolmar::cli
