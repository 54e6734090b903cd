// SPDX-License-Identifier: GPL-3.0-or-later
// Options shared by several commands.
#include <charconv>
#include <cmath>
#include <filesystem>
#include <system_error>

#include "cli/commands.h"
#include "input/dialogs.h"
#include "store/native_files.h"

namespace kolmar::cli {

// Provides the option checks and value readers that the commands share. The validators run while
// CLI11 parses and return an empty string to accept a text or a message to refuse it. The options
// keep the text itself, so timeUnitValue and seedValue turn it into a number later, when a command
// acts.
CLI::Option* addTimeUnitOption(CLI::App& command, std::string& timeUnit)
{
    const CLI::Validator positive(
        [](std::string& text) -> std::string {
            double v = 0;
            const char* end = text.data() + text.size();
            const auto res = std::from_chars(text.data(), end, v);
            // from_chars stops at the first character it cannot use, so "0.5" passes but "0.5d"
            // ends before the d and is refused. It also reads "inf" and "nan", hence isfinite; a
            // NaN would pass the v <= 0 test.
            if (text.empty() || res.ec != std::errc() || res.ptr != end || !std::isfinite(v) || v <= 0)
                return "the time unit must be a number greater than 0, not \"" + text + "\"";
            return {};
        },
        "NUMBER>0");
    return command.add_option("--time-unit", timeUnit, "days per time unit (1 or 0.5, ...)")
        ->check(positive)
        ->capture_default_str();
}

double timeUnitValue(const std::string& timeUnit)
{
    const std::optional<double> unit = leadingNumber(timeUnit);
    // Written as a negated comparison so that a NaN is refused too.
    if (!unit || !(*unit > 0))
        throw UsageError("the answer on the command line to \"Each time unit =?\" was not accepted");
    return *unit;
}

std::optional<std::uint64_t> seedValue(const std::string& text)
{
    std::uint64_t v = 0;
    const char* end = text.data() + text.size();
    const auto res = std::from_chars(text.data(), end, v);
    // An unsigned from_chars takes no sign or leading space, so "-1" fails, and
    // 18446744073709551616 is reported as out of range instead of wrapping to 0.
    if (text.empty() || res.ec != std::errc() || res.ptr != end)
        return std::nullopt;
    return v;
}

CLI::Validator seedCheck()
{
    return CLI::Validator(
        [](std::string& text) -> std::string {
            return seedValue(text) ? std::string() : "the seed must be a whole number from 0 to 18446744073709551615";
        },
        "SEED");
}

CLI::Validator existingFile()
{
    return CLI::Validator(
        [](std::string& name) -> std::string {
            std::error_code ec;
            // With an error_code a failed lookup does not throw, so a path that cannot be examined
            // gets the same message as a missing one.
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
