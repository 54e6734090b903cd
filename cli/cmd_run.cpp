// SPDX-License-Identifier: GPL-3.0-or-later
// kolmar-cli run DATAFILE [--time-unit T] [--flow] [--sasd FILE10]
// [--sasd10a FILE10A] [--fecundity EGGS] [--stable-tables]: step 1 (both
// checks), the Basic Run and, on request, steps 3 and 3a with the companion
// program's stable age-stage distribution; every file is written next to
// the data file. Prints the six headline values as the main window shows
// them, then the result message of each step. With --bootstrap, step 4
// follows (see cli/run_bootstrap.h). With --fecundity the life table, step
// 3a on its file 10A and the same-samples bootstrap follow
// (cli/run_life_table.h). With --charts png|svg the main window's charts are
// written as images and their paths printed (see cli/run_charts.h). With
// --project after --fecundity, the projection (cli/run_projection.h).
#include <iostream>
#include <memory>

#include "cli/commands.h"
#include "cli/run_bootstrap.h"
#include "cli/run_charts.h"
#include "cli/run_life_table.h"
#include "cli/run_projection.h"
#include "session/analysis.h"

namespace kolmar::cli {

namespace {

struct RunOptions {
    std::string dataFile;
    std::string timeUnit = "1";
    bool flow = false;
    std::string sasd;
    std::string sasd10a;
    bool stableTables = false;
    std::string fecundity;
    BootstrapArguments bootstrap;
    std::string charts;
    ProjectionArguments projection;
    std::optional<session::ProjectionAnswers> projectionAnswers;
};

void printPaths(const std::vector<std::string>& paths)
{
    for (const std::string& path : paths)
        std::cout << "Chart: " << path << "\n";
}

session::AnalysisOptions analysisOptions(const RunOptions& o)
{
    session::AnalysisOptions a;
    a.dataFile = o.dataFile;
    a.flow = o.flow;
    a.sasd = o.sasd;
    a.sasd10a = o.sasd10a;
    a.stableTables = o.stableTables;
    a.fecundity = o.fecundity;
    a.bootstrap = bootstrapAnswers(o.bootstrap);
    return a;
}

// The option names of the faults a run can have.
std::string faultText(session::Fault fault)
{
    switch (fault) {
    case session::Fault::StepsNeedFile11:
        return "--file11 is required: after --sasd or --sasd10a the bootstrap uses the life table's samples of "
               "file no. 11";
    case session::Fault::SameSamplesNeedFile11:
        return "--bootstrap same needs --file11";
    case session::Fault::File11WithoutSame:
        return "--file11 is read only with the same samples (--bootstrap same, or after --sasd or --sasd10a)";
    case session::Fault::NormalCurvesNeedStep:
        return "--normal-curves needs --sasd or --sasd10a";
    case session::Fault::StableTablesNeedStep:
        return "--stable-tables needs --sasd, --sasd10a or --fecundity";
    case session::Fault::FecundityWithSteps:
        return "--fecundity makes Kolmar's own file 10A: it does not go with --sasd or --sasd10a";
    case session::Fault::FecundityOwnSamples:
        return "with --fecundity the bootstrap draws the same samples for the life table and the consumption: use "
               "--bootstrap same";
    case session::Fault::FecundityWithFile11:
        return "with --fecundity Kolmar draws the samples itself: --file11 is not read";
    case session::Fault::FecunditySampleSize:
        return "with --fecundity every sample holds the cohort's number of individuals: --sample-size is not used";
    default:
        return session::faultText({fault});
    }
}

void runAnalysis(const RunOptions& o, session::AnalysisOptions a)
{
    a.timeUnit = timeUnitValue(o.timeUnit);
    RecordingDialogs dialogs = commandDialogs();
    BootstrapControl control;
    control.threads = o.bootstrap.threads;
    ChartImageWriter charts(o.charts);
    session::AnalysisEvents events;
    events.basicRunDone = [](const std::vector<HeadlineValue>& headline) {
        for (const HeadlineValue& v : headline)
            std::cout << v.label << " " << v.value << "\n";
    };
    events.stepDone = [](const session::StepResult& step) { std::cout << step.rate.message << "\n"; };
    events.stepsDone = [&](const CohortStore& s) {
        if (!o.charts.empty())
            printPaths(charts.writeCurveCharts(s));
    };
    events.bootstrapDone = [&](const CohortStore& s, const session::BootstrapResult& result) {
        printBootstrap(result);
        if (!o.charts.empty())
            printPaths(charts.writeFrequencyChart(s));
    };
    events.lifeTableDone = [&](const CohortStore& s, const LifeTableAnalysis& analysis) {
        printLifeTable(s, analysis);
        if (o.projectionAnswers)
            runAndPrintProjection(s, analysis.table, analysis.eggs, *o.projectionAnswers, o.bootstrap.threads,
                                  o.charts.empty() ? nullptr : &charts);
        if (!o.charts.empty()) {
            printPaths(charts.writeCurveCharts(s));
            if (analysis.bootstrap)
                printPaths(charts.writeFrequencyChart(s));
        }
    };
    session::runAnalysis(a, dialogs, control, events);
}

} // namespace

void addRunCommand(CLI::App& app)
{
    auto options = std::make_shared<RunOptions>();
    CLI::App* cmd = app.add_subcommand("run", "Check a raw data file and run the Basic Run; writes every report and data file");
    cmd->add_option("DATAFILE", options->dataFile, "the raw data file")->required();
    addTimeUnitOption(*cmd, options->timeUnit);
    cmd->add_flag("--flow", options->flow, "keep the record of program flow (_0_Flow.txt)");
    cmd->add_option("--sasd", options->sasd, "step 3: the companion program's stable age-stage distribution file")
        ->check(existingFile());
    cmd->add_option("--sasd10a", options->sasd10a, "step 3a: the companion program's file 10A")->check(existingFile());
    cmd->add_option("--fecundity", options->fecundity,
                    "the females' eggs per adult time unit: Kolmar's own life table, its files no. 10, 10A and 11, "
                    "and step 3a on its file 10A")
        ->check(existingFile());
    cmd->add_flag("--stable-tables", options->stableTables, "write the two stable age-stage tables after the steps");
    addBootstrapOptions(*cmd, options->bootstrap);
    addProjectionOptions(*cmd, options->projection);
    cmd->add_option("--charts", options->charts,
                    "write the main window's charts as images next to the outputs: png (300 dpi) or svg")
        ->check(CLI::IsMember({"png", "svg"}));
    cmd->callback([options] {
        checkChartsOption(options->charts);
        const session::AnalysisOptions a = analysisOptions(*options);
        if (const auto fault = session::analysisFault(a))
            throw UsageError(faultText(fault->fault));
        options->projectionAnswers = projectionAnswers(options->projection, !a.fecundity.empty(),
                                                       a.bootstrap.has_value(), timeUnitValue(options->timeUnit));
        runAnalysis(*options, a);
    });
}

} // namespace kolmar::cli
