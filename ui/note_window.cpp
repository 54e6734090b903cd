#include "ui/note_window.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/pictures.h"
#include "ui/window_hub.h"
#include "ui/window_printer.h"

namespace kolmar::ui {

NoteWindow::NoteWindow(WindowHub& hub) : SecondaryWindow(hub, "Howto", "Note well!")
{
    auto* picture = new PictureView(notesPicture());
    auto* back = new QPushButton(QStringLiteral("Back to the main form"));
    back->setObjectName(QStringLiteral("cmdBack"));
    auto* print = new QPushButton(QStringLiteral("Print form"));
    print->setObjectName(QStringLiteral("cmdPrint"));
    auto* end = new QPushButton(QStringLiteral("End"));
    end->setObjectName(QStringLiteral("cmdEnd"));
    connect(back, &QPushButton::clicked, this, [this] { backToMain(); });
    connect(print, &QPushButton::clicked, this, [this] { printWindowImage(this); });
    connect(end, &QPushButton::clicked, this, [this] { this->hub().endProgram(); });

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(back);
    buttons->addWidget(print);
    buttons->addWidget(end);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(picture, 1);
    layout->addLayout(buttons);
    resize(900, 650);
}

} // namespace kolmar::ui
