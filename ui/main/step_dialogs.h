// SPDX-License-Identifier: GPL-3.0-or-later
// The dialogs of the steps as the main window asks them: step 1 with a data
// file dropped on the window, and the first questions of step 4 asked on the
// window thread before its run.
#pragma once

#include <optional>
#include <string>

#include "bootstrap/boot_driver.h"
#include "bootstrap/life_table_analysis.h"
#include "input/dialogs.h"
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

// The first questions of step 4, as the command asks them: detailed
// results, the same samples (offered after step 3 or 3a) and their file
// no. 11 (askBootstrapQuestions). Nothing when one is cancelled. B and n of own samples are
// asked by the run once its pool is drawn up.
std::optional<BootstrapOptions> askBootstrapOptions(const CohortStore& s, Dialogs& dialogs);

// The questions of the bootstrap after the life table, whose samples Kolmar
// draws itself: detailed results and B. Nothing when one is cancelled.
std::optional<LifeTableBootstrapOptions> askLifeTableBootstrapOptions(Dialogs& dialogs);

} // namespace kolmar::ui
