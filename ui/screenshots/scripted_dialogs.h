// SPDX-License-Identifier: GPL-3.0-or-later
// Dialogs answered from a script and recorded: the screenshots' session and
// the tests drive the windows with it. Answers are taken per title in order;
// a question without an answer takes OK (or Cancel where there is no OK), its
// default text, or no file. Every question asked is recorded with its title,
// its text and the answer given.
#pragma once

#include <deque>
#include <map>
#include <string>
#include <vector>

#include "session/session.h"

namespace kolmar::ui {

struct AskedDialog {
    enum class Kind { Message, Input, File } kind = Kind::Message;
    std::string title, prompt, defaultText, answer;
    std::string detail; // a message box's detailed text
};

class ScriptedDialogs : public Dialogs {
public:
    void answerMessage(const std::string& title, Answer answer) { messages_[title].push_back(answer); }
    void answerInput(const std::string& title, const std::string& text) { inputs_[title].push_back(text); }
    void cancelInput(const std::string& title) { inputs_[title].push_back(kCancel); }
    void answerFile(const std::string& title, const std::string& path) { files_[title].push_back(path); }

    Answer messageBox(const std::string& prompt, Buttons buttons, const std::string& title) override;
    Answer detailedMessageBox(const std::string& prompt, const std::string& detail, Buttons buttons,
                              const std::string& title) override;
    std::optional<std::string> inputBox(const std::string& prompt, const std::string& title,
                                        const std::string& defaultText) override;
    std::string openFile(const std::string& title) override;

    const std::vector<AskedDialog>& asked() const { return asked_; }
    void clearAsked() { asked_.clear(); }

private:
    static constexpr const char* kCancel = "\x1b<cancel>";
    std::map<std::string, std::deque<Answer>> messages_;
    std::map<std::string, std::deque<std::string>> inputs_;
    std::map<std::string, std::deque<std::string>> files_;
    std::vector<AskedDialog> asked_;
};

const char* answerName(Answer a);

} // namespace kolmar::ui
