// SPDX-License-Identifier: GPL-3.0-or-later
// The dialogs through which the core asks the user: message box, input box
// and open-file dialog. The desktop program answers them with windows, the
// command line with its options, the tests with scripted answers.
#pragma once

#include <optional>
#include <string>

namespace kolmar {

enum class Buttons { OK, OKCancel, YesNo, YesNoCancel };
enum class Answer { OK, Cancel, Yes, No };

// The answer of a box's default button (Enter): OK where the box has one,
// else No: every Yes/No question of the program is one whose "No" changes
// nothing or is the answer its text recommends.
constexpr Answer defaultAnswer(Buttons buttons)
{
    return buttons == Buttons::OK || buttons == Buttons::OKCancel ? Answer::OK : Answer::No;
}

class Dialogs {
public:
    virtual ~Dialogs() = default;
    // Message box: prompt (LF = line break), buttons, title; the button chosen.
    virtual Answer messageBox(const std::string& prompt, Buttons buttons, const std::string& title) = 0;
    // Input box: the typed text, or nothing on Cancel.
    virtual std::optional<std::string> inputBox(const std::string& prompt, const std::string& title,
                                                const std::string& defaultText) = 0;
    // Message box with a detailed text (the place in a file that an error
    // names); a front end without a way to show it shows the box alone.
    virtual Answer detailedMessageBox(const std::string& prompt, const std::string& detail, Buttons buttons,
                                      const std::string& title)
    {
        (void)detail;
        return messageBox(prompt, buttons, title);
    }
    // Open-file dialog: a full path, empty on Cancel.
    virtual std::string openFile(const std::string& title) = 0;
    // The same for a file of one kind, filter as "Name (*.ext)"; a front end
    // without filters shows its own.
    virtual std::string openFileOfKind(const std::string& title, const std::string& filter)
    {
        (void)filter;
        return openFile(title);
    }
};

// The numeric value of a typed answer: its longest leading decimal number
// ("0.5 days" gives 0.5); nothing when the text does not begin with one.
std::optional<double> leadingNumber(const std::string& text);

} // namespace kolmar
