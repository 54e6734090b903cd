// SPDX-License-Identifier: GPL-3.0-or-later
// The windows of one analysis: the main window and the hub of its other
// windows, made again for each new analysis. "New analysis" asks first when
// a data file is open, ends what runs (the bootstrap is cancelled), closes
// the analysis in the core (session::closeAnalysis) and opens a main window
// in the start state where the old one stood, in the same process.
#pragma once

#include <QObject>
#include <functional>
#include <memory>

#include "session/session.h"
#include "store/cohort_store.h"

namespace kolmar::ui {

class MainWindow;
class WindowHub;

class AnalysisWindows : public QObject {
    Q_OBJECT
public:
    // prepare is called with each new main window before it is shown
    // (the tests set their random source, the program its dialogs' parent).
    AnalysisWindows(CohortStore& store, Dialogs& dialogs, std::function<void(MainWindow&)> prepare = {});
    ~AnalysisWindows() override;

    MainWindow& window() const { return *window_; }
    WindowHub& hub() const { return *hub_; }

    // "New analysis": false when the user chose to keep the analysis.
    bool startNew();

signals:
    void programEndRequested();

private:
    void make();

    CohortStore& store_;
    Dialogs& dialogs_;
    std::function<void(MainWindow&)> prepare_;
    std::unique_ptr<WindowHub> hub_;
    std::unique_ptr<MainWindow> window_;
};

} // namespace kolmar::ui
