// The list of output files: the main report and the graphic data files.
#pragma once

#include "ui/secondary_window.h"

namespace kolmar::ui {

class OutputFilesWindow : public SecondaryWindow {
    Q_OBJECT
public:
    explicit OutputFilesWindow(WindowHub& hub);
};

} // namespace kolmar::ui
