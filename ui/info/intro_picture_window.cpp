// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/info/intro_picture_window.h"

#include <QPushButton>

#include "ui/info/pictures.h"
#include "ui/app/window_hub.h"

namespace kolmar::ui {

// The picture itself is the content, so it grows and shrinks with the window.
IntroPictureWindow::IntroPictureWindow(WindowHub& hub) : SecondaryWindow(hub, "Introfrm", "Introduction")
{
    QPushButton* ok = backButton(QStringLiteral("OK"));
    // Marks OK as the default button, the one Enter presses in a dialog.
    ok->setDefault(true);
    setContentAndButtons(new PictureView(methodPicture()), {ok, printButton(QStringLiteral("Print form"))});
    resize(900, 650);
}

} // namespace kolmar::ui
