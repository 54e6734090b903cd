// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/info/quiz_window.h"

#include "ui/info/pictures.h"
#include "ui/app/window_hub.h"

namespace kolmar::ui {

QuizWindow::QuizWindow(WindowHub& hub) : SecondaryWindow(hub, "Quiz", "Quiz")
{
    setContentAndButtons(new PictureView(quizPicture()),
                         {backButton(QStringLiteral("Back to the mainform")), printButton(QStringLiteral("Print form"))});
    resize(900, 650);
}

} // namespace kolmar::ui
