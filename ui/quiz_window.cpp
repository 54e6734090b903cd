#include "ui/quiz_window.h"

namespace kolmar::ui {

QuizWindow::QuizWindow(WindowHub& hub) : SecondaryWindow(hub, "Quiz", "Quiz") {}

} // namespace kolmar::ui
