// kolmar-cli run DATAFILE [--time-unit T] [--flow]: step 1 (both checks) and
// the Basic Run; every file is written next to the data file. Prints the six
// headline values as the main window shows them.
#include <iostream>
#include <memory>

#include "cli/cli_dialogs.h"
#include "cli/commands.h"
#include "input/open_data_file.h"
#include "lifetable/basic_run.h"

namespace kolmar::cli {

namespace {

struct RunOptions {
    std::string dataFile;
    std::string timeUnit = "1";
    bool flow = false;
};

void runAnalysis(const RunOptions& o)
{
    CohortStore s;
    CliDialogs dialogs;
    dialogs.answerMessage(kFlowRecordTitle, o.flow ? Answer::Yes : Answer::No);
    dialogs.answerInput(kTimeUnitTitle, o.timeUnit);
    dialogs.answerFile(o.dataFile);
    dialogs.answerMessage(kSpecSampleTitle, Answer::No);
    const OpenDataFileResult opened = openDataFile(s, dialogs);
    if (opened.outcome != OpenOutcome::ReportOpened)
        throw UsageError("the data file was not opened");

    BasicRun(s);
    for (const HeadlineValue& v : headlineValues(s))
        std::cout << v.label << " " << v.value << "\n";
    s.Flow.close();
}

} // namespace

void addRunCommand(CLI::App& app)
{
    auto options = std::make_shared<RunOptions>();
    CLI::App* cmd = app.add_subcommand("run", "Check a raw data file and run the Basic Run; writes every report and data file");
    cmd->add_option("DATAFILE", options->dataFile, "the raw data file")->required();
    addTimeUnitOption(*cmd, options->timeUnit);
    cmd->add_flag("--flow", options->flow, "keep the record of program flow (_0_Flow.txt)");
    cmd->callback([options] { runAnalysis(*options); });
}

} // namespace kolmar::cli
