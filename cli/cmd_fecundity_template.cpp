// SPDX-License-Identifier: GPL-3.0-or-later
// kolmar-cli fecundity-template DATAFILE [--time-unit T]: both check passes
// of step 1 on a raw data file, then the fecundity file to fill in, written
// next to the data file: every female's serial number with one 0 per adult
// time unit and the closing -1. Prints its path.
#include <iostream>
#include <memory>

#include "cli/commands.h"
#include "session/session.h"

namespace kolmar::cli {

namespace {

struct TemplateOptions {
    std::string dataFile;
    std::string timeUnit = "1";
};

void runTemplate(const TemplateOptions& o)
{
    std::cout << "Fecundity template: " << session::Session::fecundityTemplate(o.dataFile, timeUnitValue(o.timeUnit))
              << "\n";
}

} // namespace

void addFecundityTemplateCommand(CLI::App& app)
{
    auto options = std::make_shared<TemplateOptions>();
    CLI::App* cmd = app.add_subcommand("fecundity-template",
                                       "Write the fecundity file to fill in: each female's serial number and one 0 per "
                                       "adult time unit (_Fecundity template.txt)");
    cmd->add_option("DATAFILE", options->dataFile, "the raw data file")->required()->check(existingFile());
    addTimeUnitOption(*cmd, options->timeUnit);
    cmd->callback([options] { runTemplate(*options); });
}

} // namespace kolmar::cli
