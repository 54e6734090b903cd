// SPDX-License-Identifier: GPL-3.0-or-later
// A bootstrap (step 4, or the comparison of treatments) on a worker thread,
// seen from the window thread. The runner owns the worker thread and the
// cancel flag; the worker's questions are asked on the window thread through
// the window's dialogs, and its moments (started, progress, files written)
// come back as signals on the window thread, the progress at the pace of
// ProgressPace (the report held back comes before the next moment and the
// end). `ended` is emitted exactly once per run, whether the end is noticed
// by the thread's own signal or by `wait`. When the program ends (`finish`),
// a running bootstrap is cancelled and every question it would still ask is
// answered without being shown.
#pragma once

#include <QObject>
#include <atomic>
#include <functional>
#include <string>

#include "session/session.h"

class QThread;

namespace kolmar::ui {

class BootstrapRunner : public QObject {
    Q_OBJECT
public:
    // The work on the worker thread, with the dialogs that ask on the window
    // thread and the control of the run (cancel flag, progress, started and
    // files written, plus the threads and seed given to `start`).
    using Work = std::function<void(Dialogs& dialogs, const BootstrapControl& control)>;

    explicit BootstrapRunner(Dialogs& dialogs, QObject* parent = nullptr);
    // Finishes a running bootstrap (see finish).
    ~BootstrapRunner() override;

    // Starts `work` on a worker thread; false when a run is going on or the
    // program is ending.
    bool start(Work work, int threads = 0, std::optional<std::uint64_t> seed = {});
    // Asks the running work to stop; it writes nothing.
    void cancel();
    bool running() const { return thread_ != nullptr; }
    bool cancelRequested() const { return cancel_; }
    // The program ends: the run is cancelled, no question is shown any more,
    // and the worker is waited for.
    void finish();
    bool ending() const { return ending_; }
    // Waits until the worker has ended, answering its questions meanwhile,
    // and handles the end (ended emitted) unless it was handled already.
    void wait();
    // What escaped the work, if anything (its end is then a failure).
    const std::string& failure() const { return failure_; }

signals:
    void started(const kolmar::BootstrapStart& start);
    void progress(const kolmar::BootstrapProgress& progress);
    void filesWritten();
    void ended();

private:
    class WorkerDialogs;
    // Runs f on the window thread and returns its value; the worker waits
    // for it, or gives up with `fallback` once the program is ending.
    template <class T>
    T onWindowThread(std::function<T()> f, T fallback);
    void handleEnd(unsigned run);

    Dialogs& dialogs_;
    QThread* thread_ = nullptr;
    unsigned run_ = 0;
    std::atomic<bool> cancel_{false};
    std::atomic<bool> ending_{false};
    std::string failure_;
};

} // namespace kolmar::ui
