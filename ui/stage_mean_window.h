// The table of stage means and their standard errors.
#pragma once

#include "ui/secondary_window.h"

namespace kolmar::ui {

class StageMeanWindow : public SecondaryWindow {
    Q_OBJECT
public:
    explicit StageMeanWindow(WindowHub& hub);
};

} // namespace kolmar::ui
