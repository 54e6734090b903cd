#include "ui/references_window.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/pictures.h"
#include "ui/window_hub.h"
#include "ui/window_printer.h"

namespace kolmar::ui {

ReferencesWindow::ReferencesWindow(WindowHub& hub) : SecondaryWindow(hub, "Referenc", "References")
{
    auto* picture = new PictureView(conceptsPicture());
    auto* back = new QPushButton(QStringLiteral("Back to main form"));
    back->setObjectName(QStringLiteral("cmdBack"));
    auto* quit = new QPushButton(QStringLiteral("Quit"));
    quit->setObjectName(QStringLiteral("cmdQuit"));
    auto* print = new QPushButton(QStringLiteral("Print form"));
    print->setObjectName(QStringLiteral("cmdPrint"));
    connect(back, &QPushButton::clicked, this, [this] { backToMain(); });
    // Quit leads to the dedication, whose button ends the program.
    connect(quit, &QPushButton::clicked, this, [this] { this->hub().open(WindowId::Dedication, this); });
    connect(print, &QPushButton::clicked, this, [this] { printWindowImage(this); });

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(back);
    buttons->addWidget(quit);
    buttons->addWidget(print);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(picture, 1);
    layout->addLayout(buttons);
    resize(900, 650);
}

} // namespace kolmar::ui
