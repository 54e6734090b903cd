#include "ui/quiz_window.h"

#include "ui/pictures.h"
#include "ui/window_hub.h"

namespace kolmar::ui {

QuizWindow::QuizWindow(WindowHub& hub) : SecondaryWindow(hub, "Quiz", "Quiz")
{
    setContentAndButtons(new PictureView(quizPicture()),
                         {backButton(QStringLiteral("Back to the mainform")), printButton(QStringLiteral("Print form"))});
    resize(900, 650);
}

} // namespace kolmar::ui
