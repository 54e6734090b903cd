// SPDX-License-Identifier: GPL-3.0-or-later
// Why age, stage and sex matter in a life table: a text and four pictures.
#pragma once

#include "ui/app/secondary_window.h"

namespace kolmar::ui {

class IntroStagesWindow : public SecondaryWindow {
    Q_OBJECT
public:
    explicit IntroStagesWindow(WindowHub& hub);
};

} // namespace kolmar::ui
