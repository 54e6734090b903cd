// SPDX-License-Identifier: GPL-3.0-or-later
#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QTabWidget>
#include <QEventLoop>
#include <QTimer>
#include <QTemporaryDir>
#include <QTextStream>

#include "session/session.h"
#include "session/views.h"
#include "ui/app/secondary_window.h"
#include "ui/app/window_hub.h"
#include "ui/app/window_placement.h"
#include "ui/compare/compare_window.h"
#include "ui/main/graph_frame.h"
#include "ui/main/main_window.h"
#include "ui/main/prey_quiz_window.h"
#include "ui/main/step_dialogs.h"
#include "ui/results/life_table_window.h"
#include "ui/screenshots/screenshots.h"
#include "ui/screenshots/scripted_dialogs.h"

namespace kolmar::ui {

namespace {

// Drives the program through a fixed script and captures its windows state by state. One session
// works on copies of these example files; a second, with its own store, dialogs, hub and main
// window, starts from the data and fecundity files alone. The scripted dialogs stand in for the
// user, so the answers are set before the step that asks for them. The bootstraps run while the
// event loop turns, and waitFor() holds the script until they end or a time limit passes. Last
// come the lists of dialogs asked and a report on standard output.
const char* const kExampleFiles[] = {"ladybird.txt", "ladybird-lifetable-10A.txt",
                                     "ladybird-lifetable-11_Boot_samples.txt", "ladybird-fecundity.txt"};

// Lists the dialogs in the order asked() gives them. If the file cannot be opened the list is left
// out, and the run goes on.
void writeDialogs(const QString& path, const ScriptedDialogs& dialogs)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return;
    QTextStream out(&file);
    for (const AskedDialog& d : dialogs.asked()) {
        const char* kind = d.kind == AskedDialog::Kind::Message ? "message box"
                           : d.kind == AskedDialog::Kind::Input ? "input box"
                                                                : "open-file dialog";
        out << kind << " '" << QString::fromStdString(d.title) << "'\n";
        // A line break inside the text is written as a backslash and an n, so that each field
        // keeps to one line of the list.
        if (!d.prompt.empty())
            out << "  text: " << QString::fromStdString(d.prompt).replace(QLatin1Char('\n'), QLatin1String("\\n")) << "\n";
        if (d.kind == AskedDialog::Kind::Input)
            out << "  offered: " << QString::fromStdString(d.defaultText) << "\n";
        out << "  answer: " << QString::fromStdString(d.answer) << "\n";
    }
}

// Runs the event loop until the signal arrives (true) or ms have passed.
template <class Signal>
bool waitFor(MainWindow* sender, Signal signal, int ms)
{
    QEventLoop loop;
    bool arrived = false;
    // Only a signal sent after this point is seen. One that came earlier would leave the loop
    // running until the time is up, so callers waiting for an end keep a flag of their own.
    const auto c = QObject::connect(sender, signal, &loop, [&] {
        arrived = true;
        loop.quit();
    });
    // The loop is the timer's receiver, so a timer still pending when the signal came first is
    // dropped with the loop.
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
    QObject::disconnect(c);
    return arrived;
}

} // namespace

int runScreenshots(const QString& dir, bool onScreen)
{
    QDir().mkpath(dir);
    // The script works on copies in a temporary folder, which is deleted with its contents when
    // the function returns.
    QTemporaryDir work;
    for (const char* name : kExampleFiles) {
        const QString from = QStringLiteral("examples/") + QLatin1String(name);
        // The source path is relative, so it depends on the folder the program was started in. A
        // file that cannot be copied ends the run with 2 before any window is made.
        if (!QFile::copy(from, work.filePath(QLatin1String(name)))) {
            qWarning("kolmar --screenshots: %s not found; run it from the project's root folder", qPrintable(from));
            return 2;
        }
    }
    const auto path = [&work](const char* name) { return work.filePath(QLatin1String(name)).toStdString(); };

    ScreenshotSession session(dir);
    CohortStore store;
    ScriptedDialogs dialogs;
    WindowHub hub(store);
    MainWindow window(store, dialogs, hub);
    double uniform = 0.25;
    // The source gives 0.25 at every draw, so what depends on it comes out alike in each run. The
    // variable is captured by reference and serves the second session's window too.
    window.setRandomSource([&uniform] { return uniform; });
    // Stays invalid unless the run is on screen; the second session tests this to know whether
    // there is an opening size to pass on.
    QSize opening;
    if (onScreen) {
        // The main window takes the screen's free area, as a user makes it;
        // each of its states is also taken at the size it opens at.
        const QRect area = availableArea(&window);
        session.setScreen(area);
        // Has to be read before setGeometry() below enlarges the window.
        opening = window.size();
        session.setOpeningSize(&window, opening);
        settle(&window);
        // setGeometry() sets the area inside the frame, so the frame is taken off first. A free
        // area of 1920 by 1040 with margins of 8 left, right and below and 31 above leaves 1904 by
        // 1001.
        window.setGeometry(area - frameMargins(&window));
    } else {
        window.resize(1200, 800);
    }

    session.capture(&window, QStringLiteral("main_start"));
    window.graphFrame()->showPage(GraphPage::Introduction);
    session.capture(&window, QStringLiteral("main_introduction_panel"));
    // Puts the picture back, so that the introduction does not stay in the panel for the captures
    // that follow.
    window.graphFrame()->showPage(GraphPage::Picture);

    // Step 1.
    dialogs.answerMessage("Do you need flow record?", Answer::No);
    dialogs.answerInput("Each time unit =?", "1");
    dialogs.answerFile("", path("ladybird.txt"));
    dialogs.answerMessage("Write predation data for specific bootstrap sample?", Answer::No);
    window.openDataFile();
    session.capture(&window, QStringLiteral("main_after_step1"));

    // The Basic Run: headline values, the first chart, the quiz.
    window.basicRun();
    session.capture(&window, QStringLiteral("main_after_basic_run"));
    PreyQuizWindow* quiz = window.quizWindow();
    session.capture(quiz, QStringLiteral("quiz_question"));
    quiz->setAnswerText(QStringLiteral("110000"));
    quiz->submit();
    session.capture(quiz, QStringLiteral("quiz_answered"));
    quiz->hide();

    // Every chart of the click cycle.
    const char* cycleNames[] = {"", "sxj", "stage_net", "cxj", "cx", "gxj", "lx", "lxcx", "stage_net_again", "dxj"};
    for (int k = 0; k < 9; ++k) {
        window.chartClicked();
        // The name is looked up by the store's chart number after the click and not by k, so the
        // file is named after the chart number in the store wherever the cycle began. Number 3
        // gives "chart_3_cxj". The array covers the numbers 0 to 9.
        session.capture(&window, QStringLiteral("chart_%1_%2").arg(store.FirstChart).arg(QLatin1String(cycleNames[store.FirstChart])));
    }

    // The large graph and each of its figures.
    SecondaryWindow* large = hub.open(WindowId::LargeGraph, &window, true);
    // On screen the window keeps the size it was opened with.
    if (!onScreen)
        large->resize(1000, 700);
    session.capture(large, QStringLiteral("large_graph"));
    for (const char* caption : {"g(i,j)", "d(i,j)", "c(i,j)", "c(x)", "l(x)", "l(x)c(x)", "s(i,j)"}) {
        for (QAbstractButton* b : large->findChildren<QAbstractButton*>()) {
            // The buttons are found by their text, so these captions must match those of the
            // window exactly. A caption without a button is passed over without a message, and its
            // picture is missing.
            if (b->text() == QLatin1String(caption)) {
                b->click();
                // Brackets and commas are taken out for the file name: "g(i,j)" is saved as
                // "large_graph_gij", "l(x)c(x)" as "large_graph_lxcx".
                session.capture(large, QStringLiteral("large_graph_%1").arg(QString::fromLatin1(caption).remove(QLatin1Char('(')).remove(QLatin1Char(')')).remove(QLatin1Char(','))));
                break;
            }
        }
    }
    hub.showMain(large);

    // The result and summary windows.
    captureResultWindows(session, hub);
    // No window is named here, since captureResultWindows() has already hidden the ones it opened.
    hub.showMain(nullptr);

    // Step 3a and the P(x) chart.
    dialogs.answerFile(kOpenFile10ATitle, path("ladybird-lifetable-10A.txt"));
    window.finitePredationRate(true);
    session.capture(&window, QStringLiteral("main_after_step3a"));
    window.drawChart(charts::CurveChart::Px);
    session.capture(&window, QStringLiteral("chart_px"));

    // A bootstrap of own samples, seen running and cancelled.
    window.setBootstrapSeed(1);
    dialogs.answerMessage("Detailed results?", Answer::No);
    dialogs.answerInput("Same bootstrap samples =?", "2");
    dialogs.answerInput("Bootstrap", "100000");
    dialogs.answerInput("Sample size =?", "40");
    // After step 3a the same samples are used all the same: file no. 11.
    dialogs.answerFile(kOpenFile11Title, path("ladybird-lifetable-11_Boot_samples.txt"));
    dialogs.answerMessage("Normal density curve.", Answer::No);
    // The flag is connected before the bootstrap starts, so an end that comes during the wait for
    // the first progress is not missed. Without it the second wait could sit out its 300000 ms for
    // a signal already sent.
    bool ended = false;
    QObject::connect(&window, &MainWindow::bootstrapEnded, [&ended] { ended = true; });
    window.setBootstrapThreads(1);
    window.startBootstrap();
    // The running state is captured only if progress was shown within a minute and the bootstrap
    // has not ended meanwhile.
    if (waitFor(&window, &MainWindow::bootstrapProgressShown, 60000) && !ended)
        session.capture(&window, QStringLiteral("bootstrap_running"));
    // The result of the wait is not used: after five minutes the script goes on to the next
    // capture either way.
    if (!ended)
        waitFor(&window, &MainWindow::bootstrapEnded, 300000);
    session.capture(&window, QStringLiteral("bootstrap_done_frequency_chart"));
    hub.open(WindowId::BootResults, &window);
    session.capture(hub.window(WindowId::BootResults), QStringLiteral("boot_results"));
    // "Go back to mainform": the closing words in the main window's panel.
    for (QAbstractButton* b : hub.window(WindowId::BootResults)->findChildren<QAbstractButton*>())
        if (b->text() == QStringLiteral("Go back to mainform"))
            b->click();
    session.capture(&window, QStringLiteral("main_after_boot_results"));

    // The comparison of two treatments: the example cohort and a copy of it.
    QFile::copy(work.filePath(QStringLiteral("ladybird.txt")), work.filePath(QStringLiteral("ladybird2.txt")));
    auto* compare = static_cast<CompareWindow*>(hub.open(WindowId::Compare, &window));
    // Sends the comparison's questions to the script's dialogs as well; it has to come before the
    // files are added.
    compare->setDialogs(dialogs);
    compare->addDataFile(QString::fromStdString(path("ladybird.txt")));
    compare->addDataFile(QString::fromStdString(path("ladybird2.txt")));
    compare->replicatesBox()->setValue(200);
    compare->seedBox()->setText(QStringLiteral("1"));
    session.capture(compare, QStringLiteral("compare_form"));
    // There is a run to wait for only where run() returns true; the window is captured in both
    // cases.
    if (compare->run())
        compare->waitForRun();
    session.capture(compare, QStringLiteral("compare_done"));
    // The tab control is looked up by its object name. Where it is not found, the picture of the
    // pairs is left out.
    if (auto* tabs = compare->findChild<QTabWidget*>(QStringLiteral("tabResult"))) {
        tabs->setCurrentIndex(1);
        session.capture(compare, QStringLiteral("compare_done_pairs"));
        tabs->setCurrentIndex(0);
    }
    hub.showMain(compare);

    // The windows of fixed texts and pictures.
    captureInformationWindows(session, hub);
    hub.showMain(nullptr);
    session.capture(&window, QStringLiteral("main_end"));

    // The whole analysis from the data file and its fecundity file, in a
    // session of its own: the life table, step 3a on it, the bootstrap on
    // Kolmar's own same samples.
    {
        // The folder gets just the data file and the fecundity file, so the life table and sample
        // files of the first session are not beside them.
        QDir(work.path()).mkdir(QStringLiteral("eggs"));
        for (const char* name : {"ladybird.txt", "ladybird-fecundity.txt"})
            QFile::copy(work.filePath(QLatin1String(name)), work.filePath(QStringLiteral("eggs/") + QLatin1String(name)));
        const auto eggsPath = [&work](const char* name) {
            return work.filePath(QStringLiteral("eggs/") + QLatin1String(name)).toStdString();
        };
        // The order matters: the hub refers to the store, and the window to all three. They are
        // destroyed in reverse, so each outlives what refers to it.
        CohortStore eggsStore;
        ScriptedDialogs eggsDialogs;
        WindowHub eggsHub(eggsStore);
        MainWindow eggsWindow(eggsStore, eggsDialogs, eggsHub);
        eggsWindow.setRandomSource([&uniform] { return uniform; });
        // Takes the first window's place and size, so the pictures of both sessions match.
        eggsWindow.setGeometry(window.geometry());
        if (opening.isValid())
            session.setOpeningSize(&eggsWindow, opening);
        eggsWindow.show();
        eggsDialogs.answerMessage("Do you need flow record?", Answer::No);
        eggsDialogs.answerInput("Each time unit =?", "1");
        eggsDialogs.answerFile("", eggsPath("ladybird.txt"));
        eggsDialogs.answerMessage("Write predation data for specific bootstrap sample?", Answer::No);
        eggsWindow.openDataFile();
        eggsWindow.basicRun();
        // The Basic Run brings up the quiz, which the first session has already captured.
        eggsWindow.quizWindow()->hide();
        session.capture(&eggsWindow, QStringLiteral("life_table_before"));
        eggsDialogs.answerFile(kOpenFecundityTitle, eggsPath("ladybird-fecundity.txt"));
        eggsWindow.lifeTable();
        session.capture(&eggsWindow, QStringLiteral("life_table_done"));
        auto* lifeTable = static_cast<LifeTableWindow*>(eggsHub.open(WindowId::LifeTable, &eggsWindow, true));
        // The parameters, v(x,j) and the charts.
        for (const int page : {0, 4, kLifeTableTableCount}) {
            lifeTable->tabs()->setCurrentIndex(page);
            session.capture(lifeTable, QStringLiteral("life_table_window_%1").arg(page));
        }
        eggsHub.showMain(lifeTable);
        // Taken before the bootstrap, so the projection is first shown without bands. The call
        // with true has to wait until the bootstrap below has ended, as the bands come from it.
        captureProjection(session, eggsWindow, eggsHub, false);
        eggsWindow.setBootstrapSeed(2025);
        eggsWindow.setBootstrapThreads(1);
        eggsDialogs.answerMessage("Detailed results?", Answer::No);
        eggsDialogs.answerInput("Bootstrap", "1000");
        eggsDialogs.answerMessage("Normal density curve.", Answer::No);
        bool eggsEnded = false;
        // The same guard as in the first session: an end that comes before waitFor() connects is
        // still noticed. The running state is not captured this time.
        QObject::connect(&eggsWindow, &MainWindow::bootstrapEnded, [&eggsEnded] { eggsEnded = true; });
        eggsWindow.startBootstrap();
        if (!eggsEnded)
            waitFor(&eggsWindow, &MainWindow::bootstrapEnded, 300000);
        session.capture(&eggsWindow, QStringLiteral("life_table_bootstrap_done"));
        // The parameters with the bootstrap's SEs and intervals.
        lifeTable = static_cast<LifeTableWindow*>(eggsHub.open(WindowId::LifeTable, &eggsWindow, true));
        // The loop above left the tabs on another page, so the parameters are chosen again.
        lifeTable->tabs()->setCurrentIndex(0);
        session.capture(lifeTable, QStringLiteral("life_table_window_bootstrap"));
        eggsHub.showMain(lifeTable);
        captureProjection(session, eggsWindow, eggsHub, true);
        eggsWindow.hide();
        // The second session's dialogs go to a list of their own, written while its dialogs object
        // still exists.
        writeDialogs(dir + QStringLiteral("/dialogs_life_table.txt"), eggsDialogs);
    }

    writeDialogs(dir + QStringLiteral("/dialogs.txt"), dialogs);
    // Windows that do not fit and texts that are cut are reported, but they do not change the
    // return value; the run still ends with 0.
    for (const QString& misfit : session.misfits())
        QTextStream(stdout) << "kolmar --screenshots: does not fit the screen: " << misfit << "\n";
    for (const QString& cut : session.elided())
        QTextStream(stdout) << "kolmar --screenshots: not shown whole: " << cut << "\n";
    // Both sessions captured through the same ScreenshotSession, so the number covers them
    // together.
    QTextStream(stdout) << "kolmar --screenshots: " << session.written().size() << " windows and states written to "
                        << dir << "\n";
    return 0;
}

} // namespace kolmar::ui
