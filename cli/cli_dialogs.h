// SPDX-License-Identifier: GPL-3.0-or-later
// The dialogs of the core on the command line. The commands are given their
// answers as options, so no question is ever put: a message box that only
// reports (OK, or OK and Cancel) is recorded as a notice and taken as OK;
// any question stops the command with a UsageError, so that no dialog loop
// can run forever.
#pragma once

#include <string>
#include <vector>

#include "input/dialogs.h"

namespace kolmar::cli {

class NoticeDialogs : public Dialogs {
public:
    Answer messageBox(const std::string& prompt, Buttons buttons, const std::string& title) override;
    Answer detailedMessageBox(const std::string& prompt, const std::string& detail, Buttons buttons,
                              const std::string& title) override;
    std::optional<std::string> inputBox(const std::string& prompt, const std::string& title,
                                        const std::string& defaultText) override;
    std::string openFile(const std::string& title) override;

    // The texts of the message boxes, in order.
    const std::vector<std::string>& notices() const { return notices_; }
    // The detailed text of the last of them (empty when it had none).
    const std::string& lastNoticeDetail() const { return lastDetail_; }

private:
    std::vector<std::string> notices_;
    std::string lastDetail_;
};

} // namespace kolmar::cli
