// The bootstrap result: mean and standard error of the bootstrap C0.
#pragma once

#include "ui/secondary_window.h"

namespace kolmar::ui {

class BootResultWindow : public SecondaryWindow {
    Q_OBJECT
public:
    explicit BootResultWindow(WindowHub& hub);
};

} // namespace kolmar::ui
