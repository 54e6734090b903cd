// How to print the output files and plot the graphic data files.
#pragma once

#include "ui/secondary_window.h"

namespace kolmar::ui {

class PrintHelpWindow : public SecondaryWindow {
    Q_OBJECT
public:
    explicit PrintHelpWindow(WindowHub& hub);
};

} // namespace kolmar::ui
