// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/main/checked_answers.h"

#include "session/answers.h"
#include "session/views.h"

namespace kolmar::ui {

Answer CheckedAnswerDialogs::messageBox(const std::string& prompt, Buttons buttons, const std::string& title)
{
    return inner_.messageBox(prompt, buttons, title);
}

Answer CheckedAnswerDialogs::detailedMessageBox(const std::string& prompt, const std::string& detail, Buttons buttons,
                                                const std::string& title)
{
    return inner_.detailedMessageBox(prompt, detail, buttons, title);
}

std::optional<std::string> CheckedAnswerDialogs::inputBox(const std::string& prompt, const std::string& title,
                                                          const std::string& defaultText)
{
    const bool count = title == kBootCountTitle, size = title == kSampleSizeTitle;
    std::string offered = defaultText;
    for (;;) {
        std::optional<std::string> answer = inner_.inputBox(prompt, title, offered);
        if (!answer || (!count && !size))
            return answer;
        const std::optional<std::string> fault =
            count ? session::askedReplicatesFault(*answer) : session::askedSampleSizeFault(*answer);
        if (!fault)
            return answer;
        inner_.messageBox(*fault, Buttons::OK, title);
        offered = *answer;
    }
}

std::string CheckedAnswerDialogs::openFile(const std::string& title) { return inner_.openFile(title); }

std::string CheckedAnswerDialogs::openFileOfKind(const std::string& title, const std::string& filter)
{
    return inner_.openFileOfKind(title, filter);
}

} // namespace kolmar::ui
