// SPDX-License-Identifier: GPL-3.0-or-later
// Options shared by several commands.
#include <filesystem>
#include <system_error>

#include "cli/commands.h"
#include "session/answers.h"
#include "session/session.h"
#include "session/views.h"
#include "store/native_files.h"

namespace kolmar::cli {

// Provides the pieces that several commands share for turning command-line text into answers:
// CLI11 validators, range texts and the time unit. A validator runs while CLI11 parses and reports
// a fault as a non-empty string, which ends up in the usage message. The time unit stays text
// during parsing; timeUnitValue turns it into a number afterwards and throws UsageError when none
// comes back.
RecordingDialogs commandDialogs()
{
    return RecordingDialogs(
        {"no answer on the command line to the question ", "no valid answer on the command line to "});
}

CLI::Validator answerCheck(std::optional<std::string> (*fault)(const std::string&), const std::string& type)
{
    // No fault becomes the empty string, which CLI11 reads as an accepted value.
    return CLI::Validator([fault](std::string& text) { return fault(text).value_or(std::string()); }, type);
}

std::string rangeType(int low, int high)
{
    return "INT in [" + std::to_string(low) + " - " + std::to_string(high) + "]";
}

std::string bootCountRange()
{
    return std::to_string(kMinBootCount) + ".." + std::to_string(kMaxBootCount);
}

CLI::Option* addTimeUnitOption(CLI::App& command, std::string& timeUnit)
{
    return command.add_option("--time-unit", timeUnit, "days per time unit (1 or 0.5, ...)")
        ->check(answerCheck(session::timeUnitFault, "NUMBER>0"))
        ->capture_default_str();
}

double timeUnitValue(const std::string& timeUnit)
{
    const std::optional<double> unit = session::timeUnitValue(timeUnit);
    if (!unit)
        throw UsageError("the answer on the command line to \"Each time unit =?\" was not accepted");
    return *unit;
}

CLI::Validator existingFile()
{
    return CLI::Validator(
        [](std::string& name) -> std::string {
            // With the error code, status reports a failure instead of throwing; a path whose
            // status cannot be read is then refused with the same text as a missing one.
            std::error_code ec;
            const auto status = std::filesystem::status(nativePath(name), ec);
            if (ec || !std::filesystem::exists(status))
                return "File does not exist: " + name;
            if (std::filesystem::is_directory(status))
                return "File is actually a directory: " + name;
            return {};
        },
        "FILE");
}

} // namespace kolmar::cli
