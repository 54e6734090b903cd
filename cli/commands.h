// SPDX-License-Identifier: GPL-3.0-or-later
// The commands of kolmar-cli. Each command lives in a file of its own
// (cmd_<name>.cpp) with one function that adds its subcommand, options and
// action to the application; main.cpp lists these functions. The work is
// the core session's (session/); a command gathers its answers from the
// options and prints the results. An action reports failure by throwing:
// ProgramEnds (a data error, status 3), UsageError, InputFileError or one of
// the session's refusals (status 2), OutputError (status 1).
#pragma once

#include <optional>
#include <stdexcept>
#include <string>

#include <CLI/CLI.hpp>

#include "session/session.h"

namespace kolmar::cli {

inline constexpr int kExitOk = 0;
inline constexpr int kExitFailure = 1;   // an output file could not be written, or another failure
inline constexpr int kExitUsage = 2;     // wrong command line, or an input file that cannot be read
inline constexpr int kExitDataError = 3; // an error in a data file (the program's message box)

// A command line that parses but cannot be carried out.
class UsageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

using CommandRegistration = void (*)(CLI::App&);

void addCheckCommand(CLI::App& app);  // cmd_check.cpp
void addSampleCommand(CLI::App& app); // cmd_sample.cpp
void addRunCommand(CLI::App& app);    // cmd_run.cpp
void addGroupCommand(CLI::App& app);   // cmd_group.cpp
void addRescaleCommand(CLI::App& app); // cmd_rescale.cpp
void addSplitCommand(CLI::App& app);   // cmd_split.cpp
void addCompareCommand(CLI::App& app); // cmd_compare.cpp
void addFecundityTemplateCommand(CLI::App& app); // cmd_fecundity_template.cpp

// The dialogs of a command: the answers are its options, so a question
// ends it ("no answer on the command line to the question ...").
RecordingDialogs commandDialogs();

// A check of an option's text by one of the session's answer checks.
CLI::Validator answerCheck(std::optional<std::string> (*fault)(const std::string&), const std::string& type);

// The type of a whole-number option in the help: "INT in [low - high]".
std::string rangeType(int low, int high);
// B's range as the help gives it: "2..100000".
std::string bootCountRange();

// --time-unit T: the days per time unit, a number greater than 0 (default 1).
CLI::Option* addTimeUnitOption(CLI::App& command, std::string& timeUnit);
// The value of a --time-unit text as step 1 reads a typed time unit
// (UsageError when step 1 would not take it).
double timeUnitValue(const std::string& timeUnit);

// CLI::ExistingFile for UTF-8 names on every system (CLI11's own check reads
// a name in the Windows code page): the same messages and type name.
CLI::Validator existingFile();

} // namespace kolmar::cli
