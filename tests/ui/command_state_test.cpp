// SPDX-License-Identifier: GPL-3.0-or-later
// The order in which the main window's commands become available.
#include <QtTest>

#include <vector>

#include "ui/main/command_state.h"

using kolmar::ui::Command;
using kolmar::session::StepState;
using kolmar::ui::CommandState;

// Walks CommandState through the events of a session and checks after each step which commands it
// offers. A CommandState is built on a StepState and keeps looking at that same object, so where a
// test changes the steps it does so first and then notifies the state. The enabled check answers
// from the order of the steps, available also takes the busy flag into account, and visible is a
// separate answer. Each test builds its own pair, and no window or application object is needed.
class CommandStateTest : public QObject {
    Q_OBJECT
private slots:
    void startState()
    {
        const StepState steps;
        const CommandState s(steps);
        for (Command c : {Command::OpenDataFile, Command::OneTtoXt, Command::Lx, Command::ChangePrecision,
                          Command::PairedTest, Command::DataFormat, Command::Note, Command::References, Command::Quit})
            QVERIFY(s.enabled(c));
        // The life table and the projection are closed at the start too; their own tests below
        // check that.
        for (Command c : {Command::BasicRun, Command::LargeGraph, Command::Step3, Command::Step3a, Command::Bootstrap,
                          Command::BootResults, Command::Px, Command::Means, Command::Results, Command::Group,
                          Command::OutputFiles})
            QVERIFY(!s.enabled(c));
    }

    void stepsInOrder()
    {
        // The steps object stays as constructed here, so everything checked in this test follows
        // from the notifications sent to the state alone.
        StepState steps;
        CommandState s(steps);
        s.dataFileOpened();
        QVERIFY(s.enabled(Command::BasicRun));
        QVERIFY(!s.enabled(Command::OpenDataFile));
        QVERIFY(!s.enabled(Command::Step3));

        // The argument true opens the results and the bootstrap as well;
        // secondBasicRunClickOnlyOpensTheLaterSteps shows what false leaves closed.
        s.basicRunCompleted(true);
        for (Command c : {Command::LargeGraph, Command::Means, Command::Results, Command::OutputFiles,
                          Command::Bootstrap, Command::Step3, Command::Step3a, Command::Group})
            QVERIFY(s.enabled(c));
        QVERIFY(!s.enabled(Command::Px));
        QVERIFY(!s.enabled(Command::BootResults));

        s.finitePredationRateDone();
        QVERIFY(s.enabled(Command::Px));

        // The answer alone already closes steps 3 and 3a and the basic run, before any replicate
        // has started. The charts are checked as closed after the next call.
        s.bootstrapAnswered();
        QVERIFY(!s.enabled(Command::Step3));
        QVERIFY(!s.enabled(Command::Step3a));
        QVERIFY(!s.enabled(Command::BasicRun));
        s.bootstrapReplicatesStarted();
        QVERIFY(!s.enabled(Command::Sxj));
        QVERIFY(!s.enabled(Command::Px));
        s.bootstrapFilesWritten();
        QVERIFY(!s.enabled(Command::Bootstrap));
        QVERIFY(!s.enabled(Command::LargeGraph));
        // With both flags true the results open and the charts stay closed. The next test ends
        // with both false and gets the opposite.
        s.bootstrapEnded(true, true);
        QVERIFY(s.enabled(Command::BootResults));
        QVERIFY(!s.enabled(Command::Sxj)); // the frequency chart holds the place
        // Another data file is analysed by starting the program again.
        QVERIFY(!s.enabled(Command::OpenDataFile));
    }

    void aStoppedBootstrapOpensTheChartsAgain()
    {
        // Two passes, because Px must come back only if it was open before the bootstrap: without
        // step 3 it stays closed, with step 3 it opens again.
        for (bool step3 : {false, true}) {
            StepState steps;
            CommandState s(steps);
            s.dataFileOpened();
            s.basicRunCompleted(true);
            if (step3) {
                steps.stepRead();
                s.finitePredationRateDone();
            }
            // Nothing in this test sets busy back to false; bootstrapEnded has to do it, also for
            // a bootstrap that was stopped.
            s.setBusy(true);
            s.bootstrapAnswered();
            s.bootstrapReplicatesStarted();
            s.bootstrapEnded(false, false);
            QVERIFY(!s.busy());
            // From here on available is asked instead of enabled, so a busy flag left set would
            // fail these checks as well.
            QVERIFY(s.available(Command::Sxj));
            QVERIFY(s.available(Command::LxCx));
            QCOMPARE(s.available(Command::Px), step3);
            QVERIFY(s.available(Command::Bootstrap)); // it may run again
            QVERIFY(!s.available(Command::BootResults));
            QVERIFY(!s.available(Command::BasicRun));
        }
    }

    void secondBasicRunClickOnlyOpensTheLaterSteps()
    {
        StepState steps;
        CommandState s(steps);
        s.dataFileOpened();
        // With false the later steps open, but not the bootstrap or the results, which need a
        // basic run completed with true.
        s.basicRunCompleted(false);
        QVERIFY(s.enabled(Command::Step3));
        QVERIFY(s.enabled(Command::Group));
        QVERIFY(!s.enabled(Command::Bootstrap));
        QVERIFY(!s.enabled(Command::Results));
    }

    void theProjectionShowsOnceOffered()
    {
        StepState steps;
        CommandState s(steps);
        QVERIFY(!s.enabled(Command::Projection));
        QVERIFY(!s.visible(Command::Projection)); // nothing changes for one who does not project
        // Both objects must hear of each step, the steps first: the state's notifications carry no
        // data about the life table and read it from the steps.
        steps.dataFileOpened();
        s.dataFileOpened();
        steps.basicRunDone();
        s.basicRunCompleted(true);
        QVERIFY(!s.visible(Command::Projection));
        steps.lifeTableRead(false); // without eggs too
        s.lifeTableDone();
        QVERIFY(s.enabled(Command::Projection));
        QVERIFY(s.visible(Command::Projection));
        // Busy takes the projection away without touching the order of the steps, so it is back as
        // soon as the bootstrap ends.
        s.setBusy(true); // while the bootstrap runs
        QVERIFY(!s.available(Command::Projection));
        s.bootstrapEnded(true, true);
        QVERIFY(s.available(Command::Projection));
        // Step 3 or 3a on a companion file takes it away until the life table runs again.
        steps.stepRead();
        s.finitePredationRateDone();
        QVERIFY(!s.enabled(Command::Projection));
        QVERIFY(!s.visible(Command::Projection));
        // A new life table is enough to bring the projection back; the basic run is not repeated.
        steps.lifeTableRead(true);
        s.lifeTableDone();
        QVERIFY(s.available(Command::Projection));
    }

    void theLifeTableOpensAfterTheBasicRunAndDecidesTheBootstrapsSamples()
    {
        StepState steps;
        CommandState s(steps);
        QVERIFY(!s.enabled(Command::LifeTable));
        s.dataFileOpened();
        QVERIFY(!s.enabled(Command::LifeTable));
        s.basicRunCompleted(true);
        QVERIFY(s.enabled(Command::LifeTable));
        QVERIFY(!s.lifeTableSamples());

        // The last of the life table and steps 3 / 3a decides (the session's
        // steps): Kolmar's own same samples, or those of the companion file no. 11.
        const struct {
            std::vector<int> steps; // 0: the life table with eggs, 1: without, 2: step 3a
            bool ownSameSamples, px;
        } cases[] = {
            {{0}, true, true},       {{1}, false, false},   {{2, 0}, true, true},
            {{0, 2}, false, true},   {{0, 1}, false, true}, {{1, 0}, true, true},
        };
        // Example: {0, 2} reads a life table with eggs and then step 3a, so the own samples are
        // given up while Px stays open. With {0, 1} the second life table has no eggs: the samples
        // go too, but the Px opened by the first one is not closed again.
        for (const auto& c : cases) {
            // A fresh pair for each case, since an open Px would otherwise carry over into the
            // next one.
            StepState tSteps;
            CommandState t(tSteps);
            t.dataFileOpened();
            t.basicRunCompleted(true);
            for (const int step : c.steps) {
                if (step == 2) {
                    tSteps.stepRead();
                    t.finitePredationRateDone();
                } else {
                    // Step 0 passes true and step 1 passes false, the flag for a life table with
                    // eggs.
                    tSteps.lifeTableRead(step == 0);
                    t.lifeTableDone();
                }
            }
            QCOMPARE(t.lifeTableSamples(), c.ownSameSamples);
            QCOMPARE(t.enabled(Command::Px), c.px);
            QVERIFY(t.enabled(Command::LifeTable)); // it may run again with another file
        }

        // Back to the first pair, whose basic run is already completed, to see what a stopped
        // bootstrap does after a life table.
        steps.lifeTableRead(true);
        s.lifeTableDone();
        s.bootstrapAnswered();
        QVERIFY(!s.enabled(Command::LifeTable));
        s.bootstrapReplicatesStarted();
        s.bootstrapEnded(false, false);
        QVERIFY(s.available(Command::Px)); // the life table's step 3a opened it
        // Unlike the charts, the life table does not open again after a stopped bootstrap.
        QVERIFY(!s.enabled(Command::LifeTable));
    }

    void busyHoldsEveryCommand()
    {
        // Busy changes only what available answers; enabled keeps its value, so clearing the flag
        // restores the command without any step being repeated. Quit and Note stay available while
        // busy.
        StepState steps;
        CommandState s(steps);
        s.setBusy(true);
        QVERIFY(s.enabled(Command::OpenDataFile));
        QVERIFY(!s.available(Command::OpenDataFile));
        QVERIFY(s.available(Command::Quit));
        QVERIFY(s.available(Command::Note));
        s.setBusy(false);
        QVERIFY(s.available(Command::OpenDataFile));
    }
};

QTEST_APPLESS_MAIN(CommandStateTest)
#include "command_state_test.moc"
