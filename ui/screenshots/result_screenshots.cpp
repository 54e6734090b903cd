// SPDX-License-Identifier: GPL-3.0-or-later
// Screenshots of the result views: every page of the results window, the
// list of output files, the stage means and, after a bootstrap, its result.
#include <QTabWidget>

#include "session/views.h"
#include "ui/app/window_hub.h"
#include "ui/results/result_window.h"
#include "ui/screenshots/screenshots.h"

namespace kolmar::ui {

void captureResultWindows(ScreenshotSession& session, WindowHub& hub)
{
    auto* results = static_cast<ResultWindow*>(hub.open(WindowId::Results, nullptr));
    for (int page = 1; page <= kResultPageCount; ++page) {
        results->tabs()->setCurrentIndex(page - 1);
        session.capture(results, QStringLiteral("results_page_%1").arg(page, 2, 10, QLatin1Char('0')));
    }
    results->tabs()->setCurrentIndex(kMeanConsumptionPage - 1);
    results->hide();

    const WindowId summaries[] = {WindowId::OutputFiles, WindowId::StageMeans, WindowId::BootResults};
    const char* const names[] = {"output_files", "stage_means", "boot_results"};
    for (int i = 0; i < 3; ++i) {
        if (summaries[i] == WindowId::BootResults && !hub.store().BootDone)
            continue; // reachable only after the bootstrap
        SecondaryWindow* w = hub.open(summaries[i], nullptr);
        session.capture(w, QString::fromLatin1(names[i]));
        w->hide();
    }
}

} // namespace kolmar::ui
