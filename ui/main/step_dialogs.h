// SPDX-License-Identifier: GPL-3.0-or-later
// The dialogs of the steps as the main window asks them: step 1 with a data
// file dropped on the window, and the fecundity file's open-file dialog.
#pragma once

#include <optional>
#include <string>

#include "session/session.h"
#include "store/cohort_store.h"

namespace kolmar::ui {

// The open-file dialog of "Life table (fecundity file)…".
inline constexpr const char* kOpenFecundityTitle = "Open the fecundity file (the eggs of each female)";

// Answers the first open-file dialog with a path dropped on the window; every
// other question goes to the real dialogs.
class DroppedFileDialogs : public Dialogs {
public:
    DroppedFileDialogs(Dialogs& inner, std::string path) : inner_(inner), path_(std::move(path)) {}
    Answer messageBox(const std::string& prompt, Buttons buttons, const std::string& title) override;
    std::optional<std::string> inputBox(const std::string& prompt, const std::string& title,
                                        const std::string& defaultText) override;
    std::string openFile(const std::string& title) override;

private:
    Dialogs& inner_;
    std::string path_;
};

} // namespace kolmar::ui
