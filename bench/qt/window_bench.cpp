// SPDX-License-Identifier: GPL-3.0-or-later
// The desktop program's share of the work: the Basic Run started from the
// main window until its headline values and first chart are painted, against
// the Basic Run alone; and the bootstrap started from the window (worker
// threads, progress shown, window thread answering) against the same
// bootstrap called directly. 290-individual long-lived cohort (ages to 575).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QEventLoop>
#include <QTimer>
#include <filesystem>
#include <fstream>
#include <memory>

#include "bootstrap/boot_driver.h"
#include "input/open_data_file.h"
#include "consumption/basic_run.h"
#include "support/cohort_generator.h"
#include "ui/main/main_window.h"
#include "ui/main/prey_quiz_window.h"
#include "ui/screenshots/scripted_dialogs.h"
#include "ui/app/window_hub.h"

namespace {

using namespace kolmar;
using namespace kolmar::ui;

// Times each command twice over the same generated cohort, once called directly and once through a
// MainWindow. Every benchmark writes the cohort file once, then builds a new store and new dialogs
// in each iteration, because a finished bootstrap marks its store as done and would return at once
// the next time. Answers go into the ScriptedDialogs before the step that asks for them. Setup
// runs with the timer paused, so the earlier steps stay out of the measured time.
constexpr int kReplicates = 100000;

std::string cohortFile()
{
    const auto dir = std::filesystem::temp_directory_path() / "kolmar-window-bench";
    std::filesystem::create_directories(dir);
    const auto path = (dir / "long290.txt").string();
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before the path is handed to a reader. Binary mode keeps the generated line ends as they
    // are.
    std::ofstream(path, std::ios::binary) << test::generateCohortText(test::CohortSpec::longLived(1));
    return path;
}

void answerStepOne(ScriptedDialogs& d, const std::string& path)
{
    d.answerMessage("Do you need flow record?", Answer::No);
    d.answerInput("Each time unit =?", "1");
    d.answerFile("", path);
    d.answerMessage("Write predation data for specific bootstrap sample?", Answer::No);
}

void answerOwnSamples(ScriptedDialogs& d)
{
    d.answerMessage("Detailed results?", Answer::No);
    // Any answer other than 1 asks for newly drawn samples, so no file no. 11 is opened; the two
    // questions after this one then supply B and n.
    d.answerInput("Same bootstrap samples =?", "2");
    d.answerInput("Bootstrap", std::to_string(kReplicates));
    d.answerInput("Sample size =?", "290");
}

// Each iteration's store, dialogs and window are made before the timed part
// and destroyed after it: closing the window is not part of the work timed,
// and the direct calls have no window to close.
struct Session {
    CohortStore store;
    ScriptedDialogs dialogs;
};

struct WindowSession {
    CohortStore store;
    ScriptedDialogs dialogs;
    WindowHub hub{store};
    MainWindow window{store, dialogs, hub};
};

// Ends the timed part of an iteration with the destruction of its objects.
template <class T>
void destroyUntimed(benchmark::State& state, std::unique_ptr<T>& objects)
{
    state.PauseTiming();
    objects.reset();
    state.ResumeTiming();
}

void BM_BasicRunAlone(benchmark::State& state)
{
    const std::string path = cohortFile();
    for (auto _ : state) {
        state.PauseTiming();
        auto s = std::make_unique<Session>();
        answerStepOne(s->dialogs, path);
        openDataFile(s->store, s->dialogs);
        state.ResumeTiming();
        BasicRun(s->store);
        benchmark::DoNotOptimize(headlineValues(s->store));
        destroyUntimed(state, s);
    }
}

void BM_BasicRunFromWindow(benchmark::State& state)
{
    const std::string path = cohortFile();
    for (auto _ : state) {
        state.PauseTiming();
        auto s = std::make_unique<WindowSession>();
        MainWindow& w = s->window;
        w.resize(1200, 800);
        w.show();
        QApplication::processEvents();
        answerStepOne(s->dialogs, path);
        w.openDataFile();
        state.ResumeTiming();
        w.basicRun();
        benchmark::DoNotOptimize(w.grab()); // headline values and first chart painted
        state.PauseTiming();
        w.quizWindow()->hide();
        state.ResumeTiming();
        destroyUntimed(state, s);
    }
}

void BM_BootstrapAlone(benchmark::State& state)
{
    const std::string path = cohortFile();
    for (auto _ : state) {
        state.PauseTiming();
        auto s = std::make_unique<Session>();
        answerStepOne(s->dialogs, path);
        openDataFile(s->store, s->dialogs);
        BasicRun(s->store);
        answerOwnSamples(s->dialogs);
        BootstrapControl control;
        control.threads = 2;
        control.seed = 1;
        state.ResumeTiming();
        benchmark::DoNotOptimize(cmdBootstrapClick(s->store, s->dialogs, control).outcome);
        destroyUntimed(state, s);
    }
}

void BM_BootstrapFromWindow(benchmark::State& state)
{
    const std::string path = cohortFile();
    for (auto _ : state) {
        state.PauseTiming();
        auto s = std::make_unique<WindowSession>();
        MainWindow& w = s->window;
        w.show();
        answerStepOne(s->dialogs, path);
        w.openDataFile();
        w.basicRun();
        w.quizWindow()->hide();
        w.setBootstrapThreads(2);
        w.setBootstrapSeed(1);
        answerOwnSamples(s->dialogs);
        // The click comes to a window that has painted its Basic Run.
        QApplication::processEvents();
        QEventLoop loop;
        QObject::connect(&w, &MainWindow::bootstrapEnded, &loop, &QEventLoop::quit);
        state.ResumeTiming();
        w.startBootstrap();
        loop.exec();
        destroyUntimed(state, s);
    }
}

} // namespace

BENCHMARK(BM_BasicRunAlone)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_BasicRunFromWindow)->Unit(benchmark::kMillisecond)->UseRealTime();
// Real time is measured because CPU time of the main thread would leave out the worker threads.
// The fixed count of 3 replaces the library's own search for an iteration count.
BENCHMARK(BM_BootstrapAlone)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
BENCHMARK(BM_BootstrapFromWindow)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

int main(int argc, char** argv)
{
    // Qt picks its platform plugin while QApplication is constructed, so the variable must be set
    // before that. The offscreen plugin needs no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
