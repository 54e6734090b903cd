#include "ui/references_window.h"

namespace kolmar::ui {

ReferencesWindow::ReferencesWindow(WindowHub& hub) : SecondaryWindow(hub, "Referenc", "References") {}

} // namespace kolmar::ui
