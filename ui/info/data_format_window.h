// SPDX-License-Identifier: GPL-3.0-or-later
// How a raw data file is written: an example drawn line by line and two texts
// explaining its header and its records.
#pragma once

#include "ui/app/secondary_window.h"

namespace kolmar::ui {

class DataFormatWindow : public SecondaryWindow {
    Q_OBJECT
public:
    explicit DataFormatWindow(WindowHub& hub);
};

} // namespace kolmar::ui
