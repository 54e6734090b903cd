// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/main/step_dialogs.h"

#include <utility>

#include "bootstrap/boot_file11.h"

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

std::optional<BootstrapOptions> askBootstrapOptions(const CohortStore& s, Dialogs& dialogs)
{
    return askBootstrapQuestions(s, dialogs);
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
