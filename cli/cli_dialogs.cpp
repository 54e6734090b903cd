#include "cli/cli_dialogs.h"

#include "cli/commands.h"

namespace kolmar::cli {

void CliDialogs::answerMessage(const std::string& title, Answer answer) { messages_[title].push_back(answer); }

void CliDialogs::answerInput(const std::string& title, const std::string& text) { inputs_[title].push_back(text); }

void CliDialogs::answerFile(const std::string& path) { files_.push_back(path); }

Answer CliDialogs::messageBox(const std::string& prompt, Buttons buttons, const std::string& title)
{
    const auto scripted = messages_.find(title);
    if (scripted != messages_.end() && !scripted->second.empty()) {
        const Answer a = scripted->second.front();
        scripted->second.pop_front();
        return a;
    }
    if (buttons == Buttons::OK || buttons == Buttons::OKCancel) {
        notices_.push_back(prompt);
        lastDetail_.clear();
        return Answer::OK;
    }
    throw UsageError("no answer on the command line to the question \"" + title + "\"");
}

Answer CliDialogs::detailedMessageBox(const std::string& prompt, const std::string& detail, Buttons buttons,
                                      const std::string& title)
{
    const Answer a = messageBox(prompt, buttons, title);
    lastDetail_ = detail;
    return a;
}

std::optional<std::string> CliDialogs::inputBox(const std::string&, const std::string& title,
                                                 const std::string& defaultText)
{
    // A scripted answer the core asks for again was not accepted: never fall
    // back to the default text then.
    const auto scripted = inputs_.find(title);
    if (scripted != inputs_.end()) {
        if (scripted->second.empty())
            throw UsageError("the answer on the command line to \"" + title + "\" was not accepted");
        std::string text = scripted->second.front();
        scripted->second.pop_front();
        return text;
    }
    if (defaultInputs_[title]++ == 0)
        return defaultText;
    throw UsageError("no valid answer on the command line to \"" + title + "\"");
}

std::string CliDialogs::openFile(const std::string&)
{
    if (files_.empty())
        return {};
    std::string path = files_.front();
    files_.pop_front();
    return path;
}

} // namespace kolmar::cli
