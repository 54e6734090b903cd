#include "ui/quiz_window.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/pictures.h"
#include "ui/window_hub.h"
#include "ui/window_printer.h"

namespace kolmar::ui {

QuizWindow::QuizWindow(WindowHub& hub) : SecondaryWindow(hub, "Quiz", "Quiz")
{
    auto* picture = new PictureView(quizPicture());
    auto* back = new QPushButton(QStringLiteral("Back to the mainform"));
    back->setObjectName(QStringLiteral("cmdBack"));
    auto* print = new QPushButton(QStringLiteral("Print form"));
    print->setObjectName(QStringLiteral("cmdPrint"));
    connect(back, &QPushButton::clicked, this, [this] { backToMain(); });
    connect(print, &QPushButton::clicked, this, [this] { printWindowImage(this); });

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(back);
    buttons->addWidget(print);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(picture, 1);
    layout->addLayout(buttons);
    resize(900, 650);
}

} // namespace kolmar::ui
