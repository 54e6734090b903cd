// SPDX-License-Identifier: GPL-3.0-or-later
// Questions on the method, in one picture.
#pragma once

#include "ui/app/secondary_window.h"

namespace kolmar::ui {

class QuizWindow : public SecondaryWindow {
    Q_OBJECT
public:
    explicit QuizWindow(WindowHub& hub);
};

} // namespace kolmar::ui
