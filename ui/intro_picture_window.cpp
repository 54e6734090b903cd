#include "ui/intro_picture_window.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/pictures.h"
#include "ui/window_hub.h"
#include "ui/window_printer.h"

namespace kolmar::ui {

IntroPictureWindow::IntroPictureWindow(WindowHub& hub) : SecondaryWindow(hub, "Introfrm", "Introduction")
{
    auto* picture = new PictureView(methodPicture());
    auto* ok = new QPushButton(QStringLiteral("OK"));
    ok->setObjectName(QStringLiteral("cmdBack"));
    ok->setDefault(true);
    auto* print = new QPushButton(QStringLiteral("Print form"));
    print->setObjectName(QStringLiteral("cmdPrint"));
    connect(ok, &QPushButton::clicked, this, [this] { backToMain(); });
    connect(print, &QPushButton::clicked, this, [this] { printWindowImage(this); });

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(ok);
    buttons->addWidget(print);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(picture, 1);
    layout->addLayout(buttons);
    resize(900, 650);
}

} // namespace kolmar::ui
