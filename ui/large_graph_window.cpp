#include "ui/large_graph_window.h"

namespace kolmar::ui {

LargeGraphWindow::LargeGraphWindow(WindowHub& hub) : SecondaryWindow(hub, "grafform", "Grafform") {}

} // namespace kolmar::ui
