// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/info/note_window.h"

#include "ui/info/pictures.h"
#include "ui/app/window_hub.h"

namespace kolmar::ui {

// One picture is the whole content, so it scales with the window.
NoteWindow::NoteWindow(WindowHub& hub) : SecondaryWindow(hub, "Howto", "Note well!")
{
    // Asks the hub to end the program; this-> reaches the member function that the parameter hub
    // hides.
    auto* end = button(QStringLiteral("End"), QStringLiteral("cmdEnd"), [this] { this->hub().endProgram(); });
    setContentAndButtons(new PictureView(notesPicture()),
                         {backButton(QStringLiteral("Back to the main form")), printButton(QStringLiteral("Print form")), end});
    resize(900, 650);
}

} // namespace kolmar::ui
