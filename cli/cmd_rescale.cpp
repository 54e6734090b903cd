// SPDX-License-Identifier: GPL-3.0-or-later
// kolmar-cli rescale DATAFILE --multiplier X: a copy of the data file with
// every consumption value multiplied by X (> 0), written as the command
// "0.01" does after both checks of step 1. Prints the path written.
#include <iostream>
#include <memory>
#include <stdexcept>

#include "cli/cli_dialogs.h"
#include "cli/commands.h"
#include "tools/precision_change.h"

namespace kolmar::cli {

namespace {

constexpr const char* kMultiplierTitle = "Change the decimal point of your data =?";

struct RescaleOptions {
    std::string dataFile;
    std::string multiplier;
};

void runRescale(const RescaleOptions& o)
{
    const std::optional<double> multiplier = multiplierAnswer(o.multiplier);
    if (!multiplier)
        throw UsageError("--multiplier must be a number greater than 0, not \"" + o.multiplier + "\"");
    CohortStore session;
    NoticeDialogs dialogs;
    std::optional<std::string> written;
    try {
        written = changePrecision(session, {o.dataFile, *multiplier}, dialogs);
    } catch (const std::invalid_argument&) { // some product would not be finite
        throw UsageError(std::string("the answer on the command line to \"") + kMultiplierTitle +
                         "\" was not accepted");
    }
    if (!written)
        throw UsageError("no data file was given");
    std::cout << *written << "\n";
}

} // namespace

void addRescaleCommand(CLI::App& app)
{
    auto options = std::make_shared<RescaleOptions>();
    CLI::App* cmd = app.add_subcommand("rescale", "Write a copy of a data file with every consumption value multiplied");
    cmd->add_option("DATAFILE", options->dataFile, "the raw data file")->required();
    cmd->add_option("--multiplier", options->multiplier, "the factor (0.1, 0.01, 10, 1000, ...)")->required();
    cmd->callback([options] { runRescale(*options); });
}

} // namespace kolmar::cli
