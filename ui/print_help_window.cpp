#include "ui/print_help_window.h"

namespace kolmar::ui {

PrintHelpWindow::PrintHelpWindow(WindowHub& hub) : SecondaryWindow(hub, "Druckaus", "How to print") {}

} // namespace kolmar::ui
