// SPDX-License-Identifier: GPL-3.0-or-later
// The bootstrap runner on its own, with work that only talks to it: what the
// worker sends before it ends arrives before the end, a burst of reports is
// shown at its pace up to the last, the end is handled once, questions are
// asked on the window thread, and once the program ends the worker's
// questions are answered without being shown.
#include <QSignalSpy>
#include <QThread>
#include <QtTest>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <thread>

#include "ui/app/bootstrap_runner.h"
#include "ui/screenshots/scripted_dialogs.h"

using namespace kolmar;
using namespace kolmar::ui;

class BootstrapRunnerTest : public QObject {
    Q_OBJECT
private slots:
    void theWorkersMomentsComeBeforeItsEnd()
    {
        ScriptedDialogs dialogs;
        BootstrapRunner runner(dialogs);
        QStringList seen;
        connect(&runner, &BootstrapRunner::started, this, [&] { seen << QStringLiteral("started"); });
        connect(&runner, &BootstrapRunner::progress, this,
                [&](const BootstrapProgress& p) { seen << QStringLiteral("progress %1").arg(p.done); });
        connect(&runner, &BootstrapRunner::filesWritten, this, [&] { seen << QStringLiteral("files"); });
        connect(&runner, &BootstrapRunner::ended, this, [&] { seen << QStringLiteral("ended"); });
        QVERIFY(runner.start([](Dialogs&, const BootstrapControl& control) {
            control.started(BootstrapStart{});
            BootstrapProgress p;
            p.total = 10;
            p.done = 1;
            control.progress(p);
            p.done = 2;
            control.progress(p); // held back by the pace, shown before the files
            control.filesWritten();
            p.done = 3;
            control.progress(p); // just before the thread ends
        }));
        QVERIFY(!runner.start([](Dialogs&, const BootstrapControl&) {})); // one run at a time
        runner.wait();
        QCOMPARE(seen, (QStringList{"started", "progress 1", "progress 2", "files", "progress 3", "ended"}));
        // The thread's own signal of the end changes nothing.
        QTest::qWait(30);
        QCOMPARE(seen.size(), 6);
        QVERIFY(!runner.running());
    }

    void aBurstOfReportsIsShownAtItsPaceUpToTheLast()
    {
        ScriptedDialogs dialogs;
        BootstrapRunner runner(dialogs);
        QList<int> shown;
        connect(&runner, &BootstrapRunner::progress, this, [&](const BootstrapProgress& p) { shown << p.done; });
        constexpr int kReports = 1000;
        QVERIFY(runner.start([](Dialogs&, const BootstrapControl& control) {
            BootstrapProgress p;
            p.total = kReports * 100;
            for (int i = 1; i <= kReports; ++i) {
                p.done = i * 100;
                control.progress(p);
            }
        }));
        runner.wait();
        QVERIFY(!shown.isEmpty());
        QCOMPARE(shown.front(), 100);
        QCOMPARE(shown.back(), kReports * 100);
        QVERIFY(shown.size() < kReports / 2);
        QVERIFY(std::is_sorted(shown.begin(), shown.end()));
    }

    void questionsAreAskedOnTheWindowThread()
    {
        ScriptedDialogs dialogs;
        dialogs.answerInput("Bootstrap", "500");
        BootstrapRunner runner(dialogs);
        std::optional<std::string> answer;
        QVERIFY(runner.start([&](Dialogs& d, const BootstrapControl&) { answer = d.inputBox("B?", "Bootstrap", "100000"); }));
        QSignalSpy ended(&runner, &BootstrapRunner::ended);
        QVERIFY(ended.wait(10000));
        QCOMPARE(answer, std::optional<std::string>("500"));
        QCOMPARE(dialogs.asked().size(), std::size_t(1));
    }

    void theEndOfTheProgramCancelsAndAsksNothing()
    {
        ScriptedDialogs dialogs;
        BootstrapRunner runner(dialogs);
        std::atomic<bool> sawCancel{false};
        Answer answer = Answer::Yes;
        QVERIFY(runner.start([&](Dialogs& d, const BootstrapControl& control) {
            while (!control.cancel->load())
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            sawCancel = true;
            answer = d.messageBox("Normal curves?", Buttons::YesNo, "Normal density curve.");
        }));
        QSignalSpy ended(&runner, &BootstrapRunner::ended);
        runner.finish();
        QVERIFY(!runner.running());
        QVERIFY(sawCancel);
        QCOMPARE(answer, Answer::No); // as its Escape button would answer
        QCOMPARE(ended.count(), 1);
        QTest::qWait(30);
        QVERIFY(dialogs.asked().empty());
        QVERIFY(!runner.start([](Dialogs&, const BootstrapControl&) {}));
    }

    void aQuestionPendingWhenTheProgramEndsIsNeverShown()
    {
        ScriptedDialogs dialogs;
        BootstrapRunner runner(dialogs);
        std::atomic<bool> asking{false};
        std::optional<std::string> answer = "unset";
        QVERIFY(runner.start([&](Dialogs& d, const BootstrapControl&) {
            asking = true;
            answer = d.inputBox("B?", "Bootstrap", "100000");
        }));
        // The worker waits for the window thread, which does not answer.
        while (!asking)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        std::this_thread::sleep_for(std::chrono::milliseconds(30));
        runner.finish();
        QVERIFY(!runner.running());
        QCOMPARE(answer, std::optional<std::string>()); // as Cancel would answer
        QTest::qWait(30); // the question still queued for the window thread
        QVERIFY(dialogs.asked().empty());
    }

    void anEscapedErrorIsKeptForTheWindow()
    {
        ScriptedDialogs dialogs;
        BootstrapRunner runner(dialogs);
        QVERIFY(runner.start([](Dialogs&, const BootstrapControl&) { throw std::runtime_error("disk full"); }));
        runner.wait();
        QCOMPARE(runner.failure(), std::string("disk full"));
    }
};

QTEST_MAIN(BootstrapRunnerTest)
#include "bootstrap_runner_test.moc"
