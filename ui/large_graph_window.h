// The large graph: the life-table curves of the main window, drawn larger, with
// buttons that choose the curve.
#pragma once

#include "ui/secondary_window.h"

namespace kolmar::ui {

class LargeGraphWindow : public SecondaryWindow {
    Q_OBJECT
public:
    explicit LargeGraphWindow(WindowHub& hub);
};

} // namespace kolmar::ui
