// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/info/references_window.h"

#include "ui/info/pictures.h"
#include "ui/app/window_hub.h"

namespace kolmar::ui {

ReferencesWindow::ReferencesWindow(WindowHub& hub) : SecondaryWindow(hub, "Referenc", "References")
{
    // Quit leads to the dedication, whose button ends the program.
    auto* quit = button(QStringLiteral("Quit"), QStringLiteral("cmdQuit"),
                        [this] { this->hub().open(WindowId::Dedication, this); });
    setContentAndButtons(new PictureView(conceptsPicture()),
                         {backButton(QStringLiteral("Back to main form")), quit, printButton(QStringLiteral("Print form"))});
    resize(900, 650);
}

} // namespace kolmar::ui
