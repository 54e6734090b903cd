// SPDX-License-Identifier: GPL-3.0-or-later
// How to print the output files and plot the graphic data files.
#pragma once

#include <QString>

#include "ui/app/secondary_window.h"

namespace kolmar::ui {

class PrintHelpWindow : public SecondaryWindow {
    Q_OBJECT
public:
    explicit PrintHelpWindow(WindowHub& hub);

    // The advice shown in the window's text box.
    static QString helpText();
};

} // namespace kolmar::ui
