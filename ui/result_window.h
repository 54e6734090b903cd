// The results window: ten tables of the Basic Run on the pages of a tab
// control (s(x,j), g(x,j), d(x,j), c(x,j), the stage consumption and duration
// means, l(x), c(x), l(x)c(x) and the mean total consumption).
#pragma once

#include "ui/secondary_window.h"

namespace kolmar::ui {

class ResultWindow : public SecondaryWindow {
    Q_OBJECT
public:
    explicit ResultWindow(WindowHub& hub);
};

} // namespace kolmar::ui
