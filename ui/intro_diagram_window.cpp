#include "ui/intro_diagram_window.h"

namespace kolmar::ui {

IntroDiagramWindow::IntroDiagramWindow(WindowHub& hub) : SecondaryWindow(hub, "Intro0", "Introduction") {}

} // namespace kolmar::ui
