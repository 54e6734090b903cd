/*
 * Passes the hub and two fixed strings on to SecondaryWindow.
 */
#include "ui/dedication_window.h"

namespace kolmar::ui {

DedicationWindow::DedicationWindow(WindowHub& hub) : SecondaryWindow(hub, "Vater", "Dedication") {}

} // namespace kolmar::ui
