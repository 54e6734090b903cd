#include "ui/output_files_window.h"

namespace kolmar::ui {

OutputFilesWindow::OutputFilesWindow(WindowHub& hub) : SecondaryWindow(hub, "doneform", "Well done!") {}

} // namespace kolmar::ui
