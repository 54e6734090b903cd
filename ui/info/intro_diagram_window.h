// SPDX-License-Identifier: GPL-3.0-or-later
// The life histories of 20 individuals of an example cohort drawn as rows of
// stage bars, with the explanation of the diagram.
#pragma once

#include "ui/app/secondary_window.h"

namespace kolmar::ui {

class IntroDiagramWindow : public SecondaryWindow {
    Q_OBJECT
public:
    explicit IntroDiagramWindow(WindowHub& hub);
};

} // namespace kolmar::ui
