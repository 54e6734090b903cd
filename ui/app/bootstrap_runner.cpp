// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/app/bootstrap_runner.h"

#include <QCoreApplication>
#include <QThread>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>

#include "ui/app/progress_pace.h"

namespace kolmar::ui {

// The worker's dialogs: each question is asked on the window thread.
class BootstrapRunner::WorkerDialogs : public Dialogs {
public:
    explicit WorkerDialogs(BootstrapRunner& runner) : runner_(runner) {}

    Answer messageBox(const std::string& prompt, Buttons buttons, const std::string& title) override
    {
        return detailedMessageBox(prompt, {}, buttons, title);
    }
    Answer detailedMessageBox(const std::string& prompt, const std::string& detail, Buttons buttons,
                              const std::string& title) override
    {
        // Unanswered, a box answers as its Escape button would.
        const Answer fallback = buttons == Buttons::YesNo ? Answer::No
                                : buttons == Buttons::OK  ? Answer::OK
                                                          : Answer::Cancel;
        Dialogs& d = runner_.dialogs_;
        return runner_.onWindowThread<Answer>(
            [&d, prompt, detail, buttons, title] { return d.detailedMessageBox(prompt, detail, buttons, title); },
            fallback);
    }
    std::optional<std::string> inputBox(const std::string& prompt, const std::string& title,
                                        const std::string& defaultText) override
    {
        Dialogs& d = runner_.dialogs_;
        return runner_.onWindowThread<std::optional<std::string>>(
            [&d, prompt, title, defaultText] { return d.inputBox(prompt, title, defaultText); }, std::nullopt);
    }
    std::string openFile(const std::string& title) override
    {
        Dialogs& d = runner_.dialogs_;
        return runner_.onWindowThread<std::string>([&d, title] { return d.openFile(title); }, std::string());
    }

private:
    BootstrapRunner& runner_;
};

BootstrapRunner::BootstrapRunner(Dialogs& dialogs, QObject* parent) : QObject(parent), dialogs_(dialogs) {}

BootstrapRunner::~BootstrapRunner()
{
    finish();
}

template <class T>
T BootstrapRunner::onWindowThread(std::function<T()> f, T fallback)
{
    if (ending_)
        return fallback;
    // The call outlives the worker's wait when the program ends meanwhile.
    struct Call {
        std::mutex mutex;
        std::condition_variable done;
        bool answered = false;
        T value;
    };
    auto call = std::make_shared<Call>();
    QMetaObject::invokeMethod(
        this,
        [this, call, f = std::move(f)] {
            if (ending_)
                return;
            T value = f();
            const std::lock_guard lock(call->mutex);
            call->value = std::move(value);
            call->answered = true;
            call->done.notify_all();
        },
        Qt::QueuedConnection);
    std::unique_lock lock(call->mutex);
    while (!call->answered && !ending_)
        call->done.wait_for(lock, std::chrono::milliseconds(20));
    return call->answered ? std::move(call->value) : fallback;
}

bool BootstrapRunner::start(Work work, int threads, std::optional<std::uint64_t> seed)
{
    if (thread_ || ending_)
        return false;
    cancel_ = false;
    failure_.clear();
    const unsigned run = ++run_;

    BootstrapControl control;
    control.threads = threads;
    control.seed = seed;
    control.cancel = &cancel_;
    // The worker's reports are shown at the pace of ProgressPace; the one
    // held back is shown before the worker's next moment and before its end.
    auto pace = std::make_shared<ProgressPace>();
    auto show = [this, run](const BootstrapProgress& p) {
        QMetaObject::invokeMethod(
            this,
            [this, run, p] {
                if (run == run_ && thread_ && !ending_)
                    emit progress(p);
            },
            Qt::QueuedConnection);
    };
    auto showHeld = [show, pace] {
        if (const std::optional<BootstrapProgress> held = pace->takeHeld())
            show(*held);
    };
    control.progress = [show, pace](const BootstrapProgress& p) {
        const double now = std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
        if (pace->offer(p, now))
            show(p);
    };
    control.started = [this, showHeld](const BootstrapStart& start) {
        showHeld();
        onWindowThread<bool>([this, start] { emit started(start); return true; }, false);
    };
    control.filesWritten = [this, showHeld] {
        showHeld();
        onWindowThread<bool>([this] { emit filesWritten(); return true; }, false);
    };

    thread_ = QThread::create([this, work = std::move(work), control, showHeld] {
        WorkerDialogs dialogs(*this);
        try {
            work(dialogs, control);
        } catch (const std::exception& e) {
            failure_ = e.what();
        } catch (...) {
            failure_ = "unknown error";
        }
        showHeld();
    });
    thread_->setParent(this);
    connect(thread_, &QThread::finished, this, [this, run] { handleEnd(run); });
    thread_->start();
    return true;
}

void BootstrapRunner::cancel()
{
    if (thread_)
        cancel_ = true;
}

void BootstrapRunner::wait()
{
    const unsigned run = run_;
    while (thread_ && run == run_) {
        if (thread_->wait(20)) {
            // What the worker sent before it ended comes before its end.
            if (!ending_)
                QCoreApplication::processEvents();
            handleEnd(run);
            break;
        }
        // The worker's questions and moments are answered meanwhile.
        if (!ending_)
            QCoreApplication::processEvents();
    }
}

void BootstrapRunner::finish()
{
    ending_ = true;
    cancel();
    wait();
}

void BootstrapRunner::handleEnd(unsigned run)
{
    // The thread's own signal may come after wait handled the end.
    if (run != run_ || !thread_ || !thread_->isFinished())
        return;
    thread_->wait(); // its signal comes while the thread is still finishing
    thread_->deleteLater();
    thread_ = nullptr;
    emit ended();
}

} // namespace kolmar::ui
