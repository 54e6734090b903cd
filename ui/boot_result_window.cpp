#include "ui/boot_result_window.h"

namespace kolmar::ui {

BootResultWindow::BootResultWindow(WindowHub& hub) : SecondaryWindow(hub, "JackBootform", "Jackknife form") {}

} // namespace kolmar::ui
