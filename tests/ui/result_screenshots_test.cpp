// SPDX-License-Identifier: GPL-3.0-or-later
// Screenshots of the result views after a Basic Run on the example: one
// picture and text dump per page of the results window and per summary
// window, the bootstrap result only once there is one.
#include <QtTest>

#include <QFile>
#include <filesystem>

#include "support/test_support.h"
#include "ui/screenshots/screenshots.h"
#include "ui/support/analysed_cohort.h"
#include "ui/app/window_hub.h"

using namespace kolmar;
using namespace kolmar::ui;

// Runs the analysis on a copy of the example, captures the windows twice through one hub and
// checks the names, the order and the text of what was written. Between the captures only the
// store changes, so the second one also shows that the hub works on the live store and not on a
// snapshot taken when it was built.
class ResultScreenshotsTest : public QObject {
    Q_OBJECT
private slots:
    void everyPageAndWindow()
    {
        test::TempDir dir;
        const std::string data = dir.file("ladybird.txt");
        std::filesystem::copy_file(test::sourcePath("examples/ladybird.txt"), data);
        CohortStore s;
        QVERIFY(uitest::analyse(s, data));
        WindowHub hub(s);

        const QString shots = QString::fromStdString(dir.file("shots"));
        ScreenshotSession session(shots);
        captureResultWindows(session, hub);
        // written() holds base names in capture order; the picture adds .png and the dump .txt.
        for (const QString& base : session.written())
            QVERIFY(QFile::exists(base + ".png"));
        QVERIFY(session.written().first().endsWith("results_page_01"));
        QVERIFY(session.written().at(9).endsWith("results_page_10"));
        QVERIFY(session.written().at(10).endsWith("output_files"));
        QVERIFY(session.written().last().endsWith("stage_means")); // no bootstrap yet

        // Positions count from zero and pages from one, so entry 2 is page 3, which the dump must
        // also report as the selected tab.
        QFile page3(session.written().at(2) + ".txt");
        QVERIFY(page3.open(QIODevice::ReadOnly));
        const QString dump = QString::fromUtf8(page3.readAll());
        QVERIFY(dump.startsWith("caption: Results\n"));
        QVERIFY(dump.contains("selected 3"));
        QVERIFY(dump.contains("label: For more information, please check the output file."));
        QVERIFY(dump.contains("button: Back to the mainform [enabled]"));

        // Setting the flag and one mean by hand stands for a bootstrap run; 1234.5 is merely easy
        // to find in the dump.
        s.BootDone = true;
        s.BootC0Mean = 1234.5;
        // A subfolder of its own keeps the second set apart from the first.
        ScreenshotSession again(shots + "/again");
        captureResultWindows(again, hub);
        QVERIFY(again.written().last().endsWith("boot_results"));
        QFile boot(again.written().last() + ".txt");
        QVERIFY(boot.open(QIODevice::ReadOnly));
        QVERIFY(boot.readAll().contains("text box: 1234.5"));
    }
};

QTEST_MAIN(ResultScreenshotsTest)
#include "result_screenshots_test.moc"
