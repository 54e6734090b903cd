// SPDX-License-Identifier: GPL-3.0-or-later
// The dedication shown when the program is quit: a picture and a saying about
// teachers on the button that ends the program.
#pragma once

#include "ui/app/secondary_window.h"

class QLabel;
class QPushButton;

namespace kolmar::ui {

class DedicationWindow : public SecondaryWindow {
    Q_OBJECT
public:
    explicit DedicationWindow(WindowHub& hub);

    // Draws a uniform number from a generator seeded with the current second
    // and puts the saying it selects on the button.
    void load() override;
    // Puts the saying that the number r in [0, 1) selects on the button.
    void showSayingFor(double r);
    // The saying on the button.
    QString sayingText() const;

protected:
    // Closing the dedication ends the program.
    void closeEvent(QCloseEvent* event) override;

private:
    QPushButton* button_;
    QLabel* saying_;
    bool endRequested_ = false;

    void endProgram();
};

} // namespace kolmar::ui
