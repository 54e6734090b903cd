// SPDX-License-Identifier: GPL-3.0-or-later
// Screenshots of the information windows and "About Kolmar": each opened as
// the user opens it, captured, and hidden again.
#include "ui/screenshots/screenshots.h"
#include "ui/app/about_dialog.h"
#include "ui/app/window_hub.h"

namespace kolmar::ui {

void captureInformationWindows(ScreenshotSession& session, WindowHub& hub)
{
    const struct {
        WindowId id;
        const char* name;
    } windows[] = {
        {WindowId::DataFormat, "dataform"},   {WindowId::Note, "Howto"},
        {WindowId::IntroDiagram, "Intro0"},   {WindowId::IntroStages, "Intro1"},
        {WindowId::IntroPicture, "Introfrm"}, {WindowId::PrintHelp, "Druckaus"},
        {WindowId::References, "Referenc"},   {WindowId::Quiz, "Quiz"},
        {WindowId::Dedication, "Vater"},
    };
    for (const auto& w : windows) {
        SecondaryWindow* window = hub.open(w.id, nullptr);
        session.capture(window, QString::fromLatin1(w.name));
        window->hide();
    }
    AboutDialog about;
    about.show();
    session.capture(&about, QStringLiteral("about"));
}

} // namespace kolmar::ui
