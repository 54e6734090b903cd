// SPDX-License-Identifier: GPL-3.0-or-later
// kolmar-cli sample DATAFILE --record SPECFILE: the data file of one specific
// bootstrap sample of the companion life-table program, written as step 1's
// side service does (first check pass, then the sample record). Prints the
// path of the file written.
#include <iostream>
#include <memory>

#include "cli/commands.h"
#include "session/data_tools.h"
#include "session/session.h"

namespace kolmar::cli {

namespace {

struct SampleOptions {
    std::string dataFile;
    std::string recordFile;
};

void runSample(const SampleOptions& o)
{
    RecordingDialogs dialogs = commandDialogs();
    const std::optional<std::string> written = session::writeSpecificSample(o.dataFile, o.recordFile, dialogs);
    if (!written) // the record is the data file under another name
        throw UsageError(std::string("no answer on the command line to the question \"") + kSpecSampleTitle + "\"");
    std::cout << *written << "\n";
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
