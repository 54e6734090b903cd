// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/cli_dialogs.h"

#include "cli/commands.h"

namespace kolmar::cli {

// Answers the core's dialogs without a user: a reporting box leaves its prompt in the notices and
// gets OK, while a question box or inputBox throws a UsageError that names the title, and openFile
// returns an empty path.
Answer NoticeDialogs::messageBox(const std::string& prompt, Buttons buttons, const std::string& title)
{
    if (buttons != Buttons::OK && buttons != Buttons::OKCancel)
        throw UsageError("no answer on the command line to the question \"" + title + "\"");
    notices_.push_back(prompt);
    lastDetail_.clear();
    return Answer::OK;
}

Answer NoticeDialogs::detailedMessageBox(const std::string& prompt, const std::string& detail, Buttons buttons,
                                         const std::string& title)
{
    const Answer a = messageBox(prompt, buttons, title);
    // Stored after the call because messageBox clears lastDetail_; in the other order the detail
    // would be lost.
    lastDetail_ = detail;
    return a;
}

std::optional<std::string> NoticeDialogs::inputBox(const std::string&, const std::string& title, const std::string&)
{
    throw UsageError("no valid answer on the command line to \"" + title + "\"");
}

std::string NoticeDialogs::openFile(const std::string&)
{
    return {};
}

} // namespace kolmar::cli
