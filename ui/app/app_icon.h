// SPDX-License-Identifier: GPL-3.0-or-later
// The Kolmar icon, drawn from the SVG that the menu entry installs, in the
// sizes a window frame, a task bar and the About window ask for.
#pragma once

#include <QIcon>

namespace kolmar::ui {

QIcon kolmarIcon();

} // namespace kolmar::ui
