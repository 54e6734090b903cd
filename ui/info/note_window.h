// SPDX-License-Identifier: GPL-3.0-or-later
// Notes on the method, in one picture.
#pragma once

#include "ui/app/secondary_window.h"

namespace kolmar::ui {

class NoteWindow : public SecondaryWindow {
    Q_OBJECT
public:
    explicit NoteWindow(WindowHub& hub);
};

} // namespace kolmar::ui
