// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/main/step_dialogs.h"

#include <utility>

#include "session/views.h"

namespace kolmar::ui {

Answer DroppedFileDialogs::messageBox(const std::string& prompt, Buttons buttons, const std::string& title)
{
    return inner_.messageBox(prompt, buttons, title);
}

std::optional<std::string> DroppedFileDialogs::inputBox(const std::string& prompt, const std::string& title,
                                                        const std::string& defaultText)
{
    return inner_.inputBox(prompt, title, defaultText);
}

std::string DroppedFileDialogs::openFile(const std::string& title)
{
    if (!path_.empty())
        return std::exchange(path_, std::string());
    return inner_.openFile(title);
}

std::optional<BootstrapOptions> askBootstrapOptions(bool sameSamples, Dialogs& dialogs)
{
    BootstrapOptions options;
    const Answer detailed = dialogs.messageBox(detailedResultsPrompt(), Buttons::YesNoCancel, kDetailedResultsTitle);
    if (detailed == Answer::Cancel)
        return std::nullopt;
    options.detailed = detailed == Answer::Yes;
    const auto answer = dialogs.inputBox(sameSamplesPrompt(), kSameSamplesTitle, sameSamples ? "1" : "2");
    options.sameSamples = answer && leadingNumber(*answer).value_or(0) == 1;
    if (options.sameSamples || sameSamples)
        options.file11 = dialogs.openFile(kOpenFile11Title);
    return options;
}

std::optional<LifeTableBootstrapOptions> askLifeTableBootstrapOptions(Dialogs& dialogs)
{
    const Answer detailed = dialogs.messageBox(detailedResultsPrompt(), Buttons::YesNoCancel, kDetailedResultsTitle);
    if (detailed == Answer::Cancel)
        return std::nullopt;
    const std::optional<int> B = askBootCount(dialogs);
    if (!B)
        return std::nullopt;
    LifeTableBootstrapOptions options;
    options.B = *B;
    options.detailed = detailed == Answer::Yes;
    return options;
}

} // namespace kolmar::ui
