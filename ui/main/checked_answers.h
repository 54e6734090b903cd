// SPDX-License-Identifier: GPL-3.0-or-later
// The desktop's answers to the bootstrap's number questions, checked as every
// front end checks them (session/answers): B in 2..100000 and n in 1..290.
// An answer out of range shows the check's message with the range, and the
// input box comes back; Cancel stays Cancel. Every other question passes
// through unchanged.
#pragma once

#include "session/session.h"

namespace kolmar::ui {

class CheckedAnswerDialogs : public Dialogs {
public:
    explicit CheckedAnswerDialogs(Dialogs& inner) : inner_(inner) {}

    Answer messageBox(const std::string& prompt, Buttons buttons, const std::string& title) override;
    Answer detailedMessageBox(const std::string& prompt, const std::string& detail, Buttons buttons,
                              const std::string& title) override;
    std::optional<std::string> inputBox(const std::string& prompt, const std::string& title,
                                        const std::string& defaultText) override;
    std::string openFile(const std::string& title) override;
    std::string openFileOfKind(const std::string& title, const std::string& filter) override;

private:
    Dialogs& inner_;
};

} // namespace kolmar::ui
