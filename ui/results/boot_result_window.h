// SPDX-License-Identifier: GPL-3.0-or-later
// The bootstrap result: mean and standard error of the bootstrap net
// consumption rate C0, with the date and time it was looked at.
#pragma once

#include "ui/app/secondary_window.h"

class QLabel;
class QLineEdit;

namespace kolmar::ui {

class BootResultWindow : public SecondaryWindow {
    Q_OBJECT
public:
    explicit BootResultWindow(WindowHub& hub);

    // Fills the row, the date and the time, and beeps once.
    void load() override;
    bool showsResults() const override { return true; }

    // The text written into the main window's introduction panel on the way
    // back, and its point size.
    static QString farewellText();
    static constexpr int kFarewellPointSize = 24;

    QLineEdit* meanBox() const { return mean_; }
    QLineEdit* seBox() const { return se_; }
    // "Go back to mainform".
    void goBack();

private:
    QLabel* project_ = nullptr;
    QLineEdit* mean_ = nullptr;
    QLineEdit* se_ = nullptr;
    QLabel* date_ = nullptr;
    QLabel* time_ = nullptr;
};

} // namespace kolmar::ui
