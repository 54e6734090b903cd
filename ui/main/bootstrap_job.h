// SPDX-License-Identifier: GPL-3.0-or-later
// The run of the main window's bootstrap as one job: the work on the
// worker thread (BootstrapRunner) and what the window shows at each of its
// moments: at the start the message page, and Qp and Pc of the same samples;
// along the replicates the bar and the times; once the files are written
// the frequency chart in the curve chart's place; at the end "cancelled" or
// "ended", the curve chart again when nothing was written, and a data error
// that ends the program. CommandState follows each moment.
#pragma once

#include <QObject>
#include <functional>
#include <optional>
#include <string>

#include "charts/chart_model.h"
#include "session/session.h"
#include "store/cohort_store.h"
#include "ui/main/command_state.h"

namespace kolmar::ui {

class BootstrapRunner;
class BootstrapStatusPanel;
class GraphFrame;
class HeadlinePanel;

class BootstrapJob : public QObject {
    Q_OBJECT
public:
    // The work on the worker thread; its outcome is the command's.
    using Work = std::function<BootstrapOutcome(Dialogs& dialogs, const BootstrapControl& control)>;
    // What the job shows in: the main window's panels and its curve chart.
    struct View {
        HeadlinePanel& headline;
        GraphFrame& graph;
        BootstrapStatusPanel& status;
        const charts::ChartModel& curveModel;
    };

    BootstrapJob(CohortStore& store, Dialogs& dialogs, CommandState& state, View view, QObject* parent = nullptr);

    // Runs work; a data error it ends with is kept for the end of the job.
    void start(Work work);
    // The command ended before any work ran (a question cancelled, the
    // bootstrap already done).
    void endWithout(BootstrapOutcome outcome);
    void cancel();
    bool running() const;
    // Waits until the work has ended (tests, the screenshots).
    void wait();
    // The program ends: a running bootstrap is cancelled and waited for.
    void finish();

    // Worker threads (0: one per core) and the seed of the draws (tests).
    void setThreads(int threads) { threads_ = threads; }
    int threads() const { return threads_; }
    void setSeed(std::uint64_t seed) { seed_ = seed; }

signals:
    // The enabled commands changed.
    void stateChanged();
    void progressShown();
    // A data error ended the run: the program ends after its message.
    void programEnds(const std::string& title, const std::string& text, const std::string& where);
    // The command ended, whatever its outcome (once per command).
    void ended();

private:
    void started(const BootstrapStart& start);
    void progress(const BootstrapProgress& progress);
    void filesWritten();
    void finished();

    struct End {
        BootstrapOutcome outcome = BootstrapOutcome::NotRun;
        bool programEnds = false; // an error that ends the program, with its box
        std::string title, text, where;
    };

    CohortStore& store_;
    Dialogs& dialogs_;
    CommandState& state_;
    View view_;
    charts::ChartModel frequencyModel_;
    BootstrapRunner* runner_ = nullptr;
    End end_;
    int threads_ = 0;
    std::optional<std::uint64_t> seed_;
};

} // namespace kolmar::ui
