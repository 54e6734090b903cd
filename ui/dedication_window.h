// The dedication shown when the program is quit: a picture and a saying about
// teachers on the button that ends the program.
#pragma once

#include "ui/secondary_window.h"

namespace kolmar::ui {

class DedicationWindow : public SecondaryWindow {
    Q_OBJECT
public:
    explicit DedicationWindow(WindowHub& hub);
};

} // namespace kolmar::ui
