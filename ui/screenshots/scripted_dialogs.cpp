// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/screenshots/scripted_dialogs.h"

namespace kolmar::ui {

const char* answerName(Answer a)
{
    switch (a) {
    case Answer::OK: return "OK";
    case Answer::Cancel: return "Cancel";
    case Answer::Yes: return "Yes";
    case Answer::No: return "No";
    }
    // Reached only by a value outside the four cases above.
    return "?";
}

Answer ScriptedDialogs::messageBox(const std::string& prompt, Buttons buttons, const std::string& title)
{
    // Yes/No falls back to No; Yes/No/Cancel also gets No here, then the next test turns it into
    // Cancel. Other button sets, such as OK/Cancel, get OK.
    Answer a = buttons == Buttons::YesNo || buttons == Buttons::YesNoCancel ? Answer::No : Answer::OK;
    if (buttons == Buttons::YesNoCancel)
        a = Answer::Cancel;
    auto it = messages_.find(title);
    // A title keeps its map entry after its last answer is popped, so the queue must be tested
    // before front().
    if (it != messages_.end() && !it->second.empty()) {
        a = it->second.front();
        it->second.pop_front();
    }
    asked_.push_back({AskedDialog::Kind::Message, title, prompt, {}, answerName(a), {}});
    return a;
}

Answer ScriptedDialogs::detailedMessageBox(const std::string& prompt, const std::string& detail, Buttons buttons,
                                           const std::string& title)
{
    const Answer a = messageBox(prompt, buttons, title);
    // messageBox has just appended this question's record, so back() exists and is the right one.
    asked_.back().detail = detail;
    return a;
}

std::optional<std::string> ScriptedDialogs::inputBox(const std::string& prompt, const std::string& title,
                                                     const std::string& defaultText)
{
    std::optional<std::string> a = defaultText;
    auto it = inputs_.find(title);
    if (it != inputs_.end() && !it->second.empty()) {
        // The marker queued by cancelInput becomes an empty optional, whereas a queued empty text
        // stays a real answer.
        if (it->second.front() == kCancel)
            a.reset();
        else
            a = it->second.front();
        it->second.pop_front();
    }
    // A cancelled box is recorded as "<Cancel>", though the caller receives no value.
    asked_.push_back({AskedDialog::Kind::Input, title, prompt, defaultText, a ? *a : "<Cancel>", {}});
    return a;
}

std::string ScriptedDialogs::openFile(const std::string& title)
{
    // Stays empty when no path is queued.
    std::string a;
    auto it = files_.find(title);
    if (it != files_.end() && !it->second.empty()) {
        a = it->second.front();
        it->second.pop_front();
    }
    asked_.push_back({AskedDialog::Kind::File, title, {}, {}, a, {}});
    return a;
}

} // namespace kolmar::ui
