#include "ui/intro_picture_window.h"

namespace kolmar::ui {

IntroPictureWindow::IntroPictureWindow(WindowHub& hub) : SecondaryWindow(hub, "Introfrm", "Introduction") {}

} // namespace kolmar::ui
