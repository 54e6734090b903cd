#include "ui/intro_stages_window.h"

namespace kolmar::ui {

IntroStagesWindow::IntroStagesWindow(WindowHub& hub) : SecondaryWindow(hub, "Intro1", "Introduction I: The importance of age, stage and sex in life table analysis") {}

} // namespace kolmar::ui
