// SPDX-License-Identifier: GPL-3.0-or-later
// Screenshots of the projection: its dialog, then the window's figures,
// tables and charts (log scale and linear); after the bootstrap the dialog
// with the bands, the bands' progress with Cancel, and the window with the
// bands shaded.
#include <QCheckBox>
#include <QCoreApplication>
#include <QTabWidget>

#include "ui/app/window_hub.h"
#include "ui/main/main_window.h"
#include "ui/main/projection_dialog.h"
#include "ui/results/projection_window.h"
#include "ui/screenshots/screenshots.h"

namespace kolmar::ui {

void captureProjection(ScreenshotSession& session, MainWindow& window, WindowHub& hub, bool bands)
{
    const QString suffix = bands ? QStringLiteral("_bands") : QString();
    auto ask = [&window](const session::ProjectionTexts& texts) {
        window.projection();
        ProjectionDialog* d = window.findChild<ProjectionDialog*>();
        if (d)
            d->setTexts(texts);
        return d;
    };
    session::ProjectionTexts texts = session::projectionDefaults(hub.store(), {true, bands});
    ProjectionDialog* dialog = ask(texts);
    if (!dialog)
        return;
    session.capture(dialog, QStringLiteral("projection_dialog") + suffix);
    if (bands) {
        // A long horizon, to be seen running and cancelled.
        texts.horizon = "3000";
        dialog->setTexts(texts);
        dialog->tryAccept();
        auto* w = static_cast<ProjectionWindow*>(hub.existing(WindowId::Projection));
        session.capture(w, QStringLiteral("projection_running"));
        w->cancel();
        w->waitForEnd();
        session.capture(w, QStringLiteral("projection_cancelled"));
        hub.showMain(w);
        texts.horizon = "90";
        dialog = ask(texts);
    }
    dialog->tryAccept();
    QCoreApplication::processEvents();
    auto* w = static_cast<ProjectionWindow*>(hub.existing(WindowId::Projection));
    if (!w)
        return;
    w->waitForEnd();
    for (const int page : {0, 1, 3, 4, 5, 6}) {
        if (page == 1 && bands)
            continue;
        w->tabs()->setCurrentIndex(page);
        session.capture(w, QStringLiteral("projection_window_%1").arg(page) + suffix);
    }
    w->tabs()->setCurrentIndex(3);
    w->logScale()->setChecked(false);
    session.capture(w, QStringLiteral("projection_window_linear") + suffix);
    w->logScale()->setChecked(true);
    w->tabs()->setCurrentIndex(0);
    hub.showMain(w);
}

} // namespace kolmar::ui
