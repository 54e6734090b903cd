// Options shared by several commands.
#include <charconv>
#include <cmath>

#include "cli/commands.h"

namespace kolmar::cli {

CLI::Option* addTimeUnitOption(CLI::App& command, std::string& timeUnit)
{
    const CLI::Validator positive(
        [](std::string& text) -> std::string {
            double v = 0;
            const char* end = text.data() + text.size();
            const auto res = std::from_chars(text.data(), end, v);
            if (text.empty() || res.ec != std::errc() || res.ptr != end || !std::isfinite(v) || v <= 0)
                return "the time unit must be a number greater than 0, not \"" + text + "\"";
            return {};
        },
        "NUMBER>0");
    return command.add_option("--time-unit", timeUnit, "days per time unit (1 or 0.5, ...)")
        ->check(positive)
        ->capture_default_str();
}

} // namespace kolmar::cli
