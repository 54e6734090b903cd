// kolmar-cli sample DATAFILE --record SPECFILE: the data file of one specific
// bootstrap sample of the companion life-table program, written as step 1's
// side service does (first check pass, then the sample record). Prints the
// path of the file written.
#include <iostream>
#include <memory>

#include "cli/cli_dialogs.h"
#include "cli/commands.h"
#include "input/open_data_file.h"

namespace kolmar::cli {

namespace {

struct SampleOptions {
    std::string dataFile;
    std::string recordFile;
};

void runSample(const SampleOptions& o)
{
    if (o.recordFile == o.dataFile)
        throw UsageError("the sample record must be another file than the data file");
    CliDialogs dialogs;
    dialogs.answerMessage(kFlowRecordTitle, Answer::No);
    dialogs.answerFile(o.dataFile);
    dialogs.answerMessage(kSpecSampleTitle, Answer::Yes);
    dialogs.answerFile(o.recordFile);
    CohortStore s;
    const OpenDataFileResult result = openDataFile(s, dialogs);
    if (result.outcome != OpenOutcome::SampleWritten)
        throw UsageError("the sample record " + o.recordFile + " was not taken");
    std::cout << result.sampleFilePath << "\n";
}

} // namespace

void addSampleCommand(CLI::App& app)
{
    auto options = std::make_shared<SampleOptions>();
    CLI::App* cmd = app.add_subcommand(
        "sample", "Write the data file of one specific bootstrap sample listed in a sample record");
    cmd->add_option("DATAFILE", options->dataFile, "the raw data file")->required();
    cmd->add_option("--record", options->recordFile, "the specific-sample record of the life-table program")
        ->required();
    cmd->callback([options] { runSample(*options); });
}

} // namespace kolmar::cli
