/*
 * Forwards the hub and two fixed strings to the base window.
 */
#include "ui/data_format_window.h"

namespace kolmar::ui {

DataFormatWindow::DataFormatWindow(WindowHub& hub) : SecondaryWindow(hub, "dataform", "Dataform") {}

} // namespace kolmar::ui
