// The dialogs of the core answered from the command line: each command
// scripts the answers its options give. A question with no scripted answer:
// a message box with only OK (or OK and Cancel) is taken as OK, an input box
// takes its default text once, an open-file dialog is cancelled, and any
// other question stops the command with a UsageError, so that no dialog loop
// can run forever.
#pragma once

#include <deque>
#include <map>
#include <string>
#include <vector>

#include "input/dialogs.h"

namespace kolmar::cli {

class CliDialogs : public Dialogs {
public:
    // Answers taken in order, per dialog title.
    void answerMessage(const std::string& title, Answer answer);
    void answerInput(const std::string& title, const std::string& text);
    // Paths for the open-file dialogs, in order.
    void answerFile(const std::string& path);

    Answer messageBox(const std::string& prompt, Buttons buttons, const std::string& title) override;
    Answer detailedMessageBox(const std::string& prompt, const std::string& detail, Buttons buttons,
                              const std::string& title) override;
    std::optional<std::string> inputBox(const std::string& prompt, const std::string& title,
                                        const std::string& defaultText) override;
    std::string openFile(const std::string& title) override;

    // The texts of the message boxes answered with OK by default.
    const std::vector<std::string>& notices() const { return notices_; }
    // The detailed text of the last of them (empty when it had none).
    const std::string& lastNoticeDetail() const { return lastDetail_; }

private:
    std::map<std::string, std::deque<Answer>> messages_;
    std::map<std::string, std::deque<std::string>> inputs_;
    std::map<std::string, int> defaultInputs_;
    std::deque<std::string> files_;
    std::vector<std::string> notices_;
    std::string lastDetail_;
};

} // namespace kolmar::cli
