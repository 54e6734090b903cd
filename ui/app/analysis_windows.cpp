// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/app/analysis_windows.h"

#include <QTimer>

#include "session/new_analysis.h"
#include "store/errors.h"
#include "ui/app/window_hub.h"
#include "ui/main/main_window.h"

namespace kolmar::ui {

AnalysisWindows::AnalysisWindows(CohortStore& store, Dialogs& dialogs, std::function<void(MainWindow&)> prepare)
    : store_(store), dialogs_(dialogs), prepare_(std::move(prepare))
{
    make();
}

AnalysisWindows::~AnalysisWindows()
{
    window_.reset();
    hub_.reset();
}

void AnalysisWindows::make()
{
    hub_ = std::make_unique<WindowHub>(store_);
    window_ = std::make_unique<MainWindow>(store_, dialogs_, *hub_);
    connect(hub_.get(), &WindowHub::programEndRequested, this, &AnalysisWindows::programEndRequested);
    connect(window_.get(), &MainWindow::newAnalysisRequested, this, [this] { startNew(); });
    if (prepare_)
        prepare_(*window_);
}

bool AnalysisWindows::startNew()
{
    if (session::analysisOpen(store_) &&
        dialogs_.messageBox(session::kNewAnalysisPrompt, Buttons::YesNo, session::kNewAnalysisTitle) != Answer::Yes)
        return false;
    const QRect geometry = window_->geometry();
    const bool shown = window_->isVisible(), maximised = window_->isMaximized();
    // What runs ends (nothing of a cancelled bootstrap is written), then the
    // core closes the analysis.
    window_->shutDown();
    std::string failure;
    try {
        window_->closeAnalysis();
    } catch (const OutputError& e) {
        failure = e.what();
    }
    // The old windows go once the event that asked for this has ended.
    MainWindow* oldWindow = window_.release();
    WindowHub* oldHub = hub_.release();
    oldWindow->hide();
    for (int id = 0; id < static_cast<int>(WindowId::Count); ++id)
        if (SecondaryWindow* w = oldHub->existing(static_cast<WindowId>(id)))
            w->hide();
    disconnect(oldHub, nullptr, this, nullptr);
    disconnect(oldWindow, nullptr, this, nullptr);
    QTimer::singleShot(0, this, [oldWindow, oldHub] {
        delete oldWindow;
        delete oldHub;
    });
    make();
    window_->setGeometry(geometry);
    if (maximised)
        window_->showMaximized();
    else if (shown)
        window_->show();
    if (!failure.empty())
        dialogs_.messageBox(failure, Buttons::OK, "File not written");
    return true;
}

} // namespace kolmar::ui
