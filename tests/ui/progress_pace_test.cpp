// SPDX-License-Identifier: GPL-3.0-or-later
// The pace at which a window shows the bootstrap's reports: the first and
// the last at once, the others once the interval has passed since the one
// shown before, the latest of those held back kept for the next moment.
#include <QtTest>

#include "ui/app/progress_pace.h"

using kolmar::BootstrapProgress;
using kolmar::ui::ProgressPace;

namespace {

BootstrapProgress report(int done, int total = 10000)
{
    BootstrapProgress p;
    p.done = done;
    p.total = total;
    return p;
}

} // namespace

class ProgressPaceTest : public QObject {
    Q_OBJECT
private slots:
    void reportsAreShownAtTheirPace()
    {
        struct Step {
            int done;
            double at;
            bool shown;
        };
        // Interval 1 s; times in seconds on the reporting thread's clock.
        const Step steps[] = {
            {1000, 100.0, true},   // the first
            {2000, 100.5, false},
            {3000, 100.75, false},
            {4000, 101.0, true},   // a second since the first shown
            {5000, 101.5, false},
            {6000, 102.25, true},
            {7000, 105.0, true},   // a slow run: every report
            {10000, 105.25, true}, // the last, however soon
        };
        ProgressPace pace(1.0);
        for (const Step& s : steps)
            QVERIFY2(pace.offer(report(s.done), s.at) == s.shown, qPrintable(QString::number(s.done)));
        QVERIFY(!pace.takeHeld());
    }

    void theLatestReportHeldBackIsKeptOnce()
    {
        ProgressPace pace(1.0);
        QVERIFY(pace.offer(report(1000), 0.0));
        QVERIFY(!pace.offer(report(2000), 0.25));
        QVERIFY(!pace.offer(report(3000), 0.5));
        const auto held = pace.takeHeld();
        QVERIFY(held);
        QCOMPARE(held->done, 3000);
        QVERIFY(!pace.takeHeld());
        // A report shown replaces the one held back.
        QVERIFY(!pace.offer(report(4000), 0.75));
        QVERIFY(pace.offer(report(5000), 1.0));
        QVERIFY(!pace.takeHeld());
    }

};

QTEST_MAIN(ProgressPaceTest)
#include "progress_pace_test.moc"
