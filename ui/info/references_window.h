// SPDX-License-Identifier: GPL-3.0-or-later
// The concepts of the method and where the program explains them.
#pragma once

#include "ui/app/secondary_window.h"

namespace kolmar::ui {

class ReferencesWindow : public SecondaryWindow {
    Q_OBJECT
public:
    explicit ReferencesWindow(WindowHub& hub);
};

} // namespace kolmar::ui
