#include "ui/note_window.h"

namespace kolmar::ui {

NoteWindow::NoteWindow(WindowHub& hub) : SecondaryWindow(hub, "Howto", "Note well!") {}

} // namespace kolmar::ui
