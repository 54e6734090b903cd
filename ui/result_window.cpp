#include "ui/result_window.h"

namespace kolmar::ui {

ResultWindow::ResultWindow(WindowHub& hub) : SecondaryWindow(hub, "ResultFm", "Results") {}

} // namespace kolmar::ui
