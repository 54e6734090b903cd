/*
 * Gives the base window its fixed object name and caption.
 */
#include "ui/stage_mean_window.h"

namespace kolmar::ui {

StageMeanWindow::StageMeanWindow(WindowHub& hub) : SecondaryWindow(hub, "stagmean", "Mean of stage") {}

} // namespace kolmar::ui
