// SPDX-License-Identifier: GPL-3.0-or-later
// kolmar-cli split DATAFILE --factor F: a copy of a data file recorded every
// F days (2, 4 or 5) in units of one day, written as the command "1 t to x t"
// does after both checks of step 1. Prints the path written. A factor that
// would make some life outlast the tables ends the command with status 2
// before anything is written.
#include <iostream>
#include <memory>
#include <stdexcept>

#include "cli/cli_dialogs.h"
#include "cli/commands.h"
#include "tools/time_unit_split.h"

namespace kolmar::cli {

namespace {

struct SplitOptions {
    std::string dataFile;
    std::string factor;
};

void runSplit(const SplitOptions& o)
{
    const std::optional<int> factor = splitFactorAnswer(o.factor);
    if (!factor)
        throw UsageError("--factor must be 2, 4 or 5, not \"" + o.factor + "\"");
    CohortStore session;
    NoticeDialogs dialogs;
    std::optional<std::string> written;
    try {
        written = splitTimeUnit(session, {o.dataFile, *factor}, dialogs);
    } catch (const std::invalid_argument& refusal) { // some life would outlast the tables
        throw UsageError(refusal.what());
    }
    if (!written)
        throw UsageError("the data file was not split");
    std::cout << *written << "\n";
}

} // namespace

void addSplitCommand(CLI::App& app)
{
    auto options = std::make_shared<SplitOptions>();
    CLI::App* cmd = app.add_subcommand("split", "Write a copy of a data file with every time unit split into F units");
    cmd->add_option("DATAFILE", options->dataFile, "the raw data file")->required();
    cmd->add_option("--factor", options->factor, "days per original time unit: 2, 4 or 5")->required();
    cmd->callback([options] { runSplit(*options); });
}

} // namespace kolmar::cli
