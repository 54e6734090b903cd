// SPDX-License-Identifier: GPL-3.0-or-later
// The method introduced in one picture.
#pragma once

#include "ui/app/secondary_window.h"

namespace kolmar::ui {

class IntroPictureWindow : public SecondaryWindow {
    Q_OBJECT
public:
    explicit IntroPictureWindow(WindowHub& hub);
};

} // namespace kolmar::ui
