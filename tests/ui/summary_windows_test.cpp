// SPDX-License-Identifier: GPL-3.0-or-later
// The three summary windows: the stage means (four stages, a stage nobody
// completed), the list of output files against the files an
// analysis with a bootstrap really writes, opening them, and the bootstrap
// result with its way back to the main window.
#include <QtTest>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableWidget>
#include <filesystem>

#include "support/hand_stores.h"
#include "support/test_support.h"
#include "ui/results/boot_result_window.h"
#include "ui/results/output_file_list.h"
#include "ui/results/output_files_window.h"
#include "reports/result_tables.h"
#include "ui/results/stage_mean_window.h"
#include "ui/app/window_hub.h"
#include "ui/app/window_printer.h"

using namespace kolmar;
using namespace kolmar::ui;

namespace {

QString cell(QTableWidget* g, int r, int c)
{
    QTableWidgetItem* item = g->item(r, c);
    return item ? item->text() : QStringLiteral("<none>");
}

QPushButton* button(QWidget* w, const QString& text)
{
    for (QPushButton* b : w->findChildren<QPushButton*>())
        if (b->text() == text)
            return b;
    return nullptr;
}

} // namespace

class SummaryWindowsTest : public QObject {
    Q_OBJECT
private slots:
    void stageMeansOfFourStages()
    {
        CohortStore s = test::stageMeansStore(4);
        s.DurStat[2].Mean = 12.345678;
        s.DurStat[3] = StageStat{}; // nobody completed stage 3
        WindowHub hub(s);
        QWidget main;
        hub.setMainWindow(&main);
        main.show();
        auto* w = static_cast<StageMeanWindow*>(hub.open(WindowId::StageMeans, &main));
        QCOMPARE(w->windowTitle(), QStringLiteral("Mean of stage"));
        QVERIFY(!main.isVisible());

        QTableWidget* t = w->table();
        QCOMPARE(t->rowCount(), 10);
        QCOMPARE(cell(t, 0, 0), QStringLiteral("Stage"));
        QCOMPARE(cell(t, 0, 1), QStringLiteral("Mean"));
        QCOMPARE(cell(t, 0, 2), QStringLiteral("SE"));
        QCOMPARE(cell(t, 1, 0), QStringLiteral("St1"));
        QCOMPARE(cell(t, 1, 1), QStringLiteral("1.12")); // 1.125, half to even
        QCOMPARE(cell(t, 1, 2), QStringLiteral("0.38")); // 0.375, half to even
        QCOMPARE(cell(t, 2, 1), QStringLiteral("12.35"));
        QCOMPARE(cell(t, 3, 1), QStringLiteral("-"));
        QCOMPARE(cell(t, 3, 2), QStringLiteral("-"));
        QCOMPARE(cell(t, 4, 0), QStringLiteral("Adult"));
        for (int r = 5; r <= 9; ++r)
            for (int c = 0; c < 3; ++c)
                QCOMPARE(cell(t, r, c), QString());

        QVERIFY(w->heading()->text().startsWith(QStringLiteral("Predatory mite on spider mites")));
        QVERIFY(w->heading()->text().contains(QStringLiteral("mite_00_Basic_Output.txt")));

        QVERIFY(button(w, QStringLiteral("Print this page")));
        button(w, QStringLiteral("OK"))->click();
        QVERIFY(!w->isVisible());
        QVERIFY(main.isVisible());
    }

    // The listed names are the names the Basic Run and an own-samples
    // bootstrap write: after such an analysis every entry has something to open.
    void outputFileListNamesTheWrittenFiles()
    {
        test::TempDir dir;
        const std::string data = dir.file("ladybird.txt");
        std::filesystem::copy_file(test::sourcePath("examples/ladybird.txt"), data);
        CohortStore s;
        s.OutputBase = dir.file("ladybird");
        s.ReportPath = s.OutputBase + "_00_Basic_Output.txt";
        WindowHub hub(s);
        QWidget main;
        hub.setMainWindow(&main);
        auto* w = static_cast<OutputFilesWindow*>(hub.open(WindowId::OutputFiles, &main));
        QCOMPARE(w->windowTitle(), QStringLiteral("Well done!"));
        // The fourteen graphic data files, then the life table's six.
        QCOMPARE(OutputFilesWindow::firstLifeTableRow(), 15);
        QCOMPARE(w->rowCount(), 21);
        for (int row = 0; row < w->rowCount(); ++row)
            QVERIFY(!w->openButton(row)->isEnabled()); // nothing written yet
        for (int row = 15; row < w->rowCount(); ++row)
            QVERIFY(!w->rowShown(row)); // no life table written

        const auto r = test::runCli({"run", data, "--bootstrap", "own", "--replicates", "20", "--seed", "7",
                                     "--threads", "1"});
        QCOMPARE(r.status, 0);
        w->hide();
        w->show(); // the buttons follow the files each time the list is shown

        QCOMPARE(w->box(0)->text(), QString::fromStdString(s.ReportPath));
        const auto& files = listedOutputFiles();
        for (int row = 0; row < OutputFilesWindow::firstLifeTableRow(); ++row) {
            QVERIFY2(w->openButton(row)->isEnabled(), qPrintable(w->box(row)->text()));
            if (row == 0)
                continue;
            const ListedOutputFile& f = files[static_cast<std::size_t>(row - 1)];
            QCOMPARE(w->box(row)->text(), QString::fromStdString(s.OutputBase + f.suffix + (f.family ? "....txt" : "")));
            const QString target = w->openTarget(row);
            if (f.family)
                QCOMPARE(target, QString::fromStdString(dir.path().string()));
            else
                QCOMPARE(target, w->box(row)->text());
        }
        QVERIFY(w->box(3)->text().endsWith(QStringLiteral("_2_Fig_Age_lx_Kx_qx.txt")));

        QStringList labels;
        for (QLabel* l : w->findChildren<QLabel*>())
            labels << l->text();
        for (const ListedOutputFile& f : files)
            QVERIFY(labels.contains(QString::fromStdString(f.label)));
        QVERIFY(labels.contains(QStringLiteral("Followings are the graphic data files:")));
        QVERIFY(labels.contains(QStringLiteral("You can find all results in the output file. Please read it carefully.")));

        QStringList opened;
        w->setFileOpener([&opened](const QString& path) { opened << path; return true; });
        w->openButton(1)->click();
        w->openButton(9)->click();
        QCOMPARE(opened, QStringList({w->box(1)->text(), QString::fromStdString(dir.path().string())}));
    }

    void outputFileFamilyMembers()
    {
        test::TempDir dir;
        const std::string base = dir.file("cohort");
        const ListedOutputFile family{"", "_boot-W_Zj_", true};
        QVERIFY(existingFiles(family, base).empty());
        QCOMPARE(openTarget(family, base), std::string());
        test::writeText(base + "_boot-W_Zj_2_Stage net consumption-Larv.txt", "x");
        test::writeText(base + "_boot-W_Zj_1_Stage net consumption-Egg.txt", "x");
        test::writeText(dir.file("other_boot-W_Zj_1_Stage net consumption-Egg.txt"), "x"); // another data file's
        test::writeText(base + "_boot-W_Zj_1.csv", "x");
        const auto found = existingFiles(family, base);
        QCOMPARE(found.size(), std::size_t(2));
        QVERIFY(found[0].ends_with("_boot-W_Zj_1_Stage net consumption-Egg.txt"));
        QCOMPARE(openTarget(family, base), dir.path().string());
    }

    void outputFileButtons()
    {
        CohortStore s;
        s.OutputBase = "/nowhere/cohort";
        WindowHub hub(s);
        QWidget main;
        hub.setMainWindow(&main);
        QSignalSpy quit(&hub, &WindowHub::programEndRequested);

        auto* w = hub.open(WindowId::OutputFiles, &main);
        button(w, QStringLiteral("What you should know about these files"))->click();
        SecondaryWindow* help = hub.existing(WindowId::PrintHelp);
        QVERIFY(help && help->isVisible());
        QVERIFY(!w->isVisible());

        hub.open(WindowId::OutputFiles, help);
        button(w, QStringLiteral("OK"))->click();
        QVERIFY(!w->isVisible());
        QVERIFY(main.isVisible());

        hub.open(WindowId::OutputFiles, &main);
        QVERIFY(button(w, QStringLiteral("Print page")));
        button(w, QStringLiteral("Quit"))->click();
        QCOMPARE(quit.count(), 1);
    }

    // Before a bootstrap has run (or after one that ended without results)
    // the window says so, rather than showing zeros; going back says no
    // farewell.
    void bootstrapResultWithoutABootstrapSaysSo()
    {
        CohortStore s;
        s.ProjectText = "Ladybird beetle";
        WindowHub hub(s);
        QWidget main;
        hub.setMainWindow(&main);
        QSignalSpy intro(&hub, &WindowHub::introductionTextRequested);
        auto* w = static_cast<BootResultWindow*>(hub.open(WindowId::BootResults, &main));
        QVERIFY(w->meanBox()->text().isEmpty());
        QVERIFY(w->seBox()->text().isEmpty());
        QStringList labels;
        for (QLabel* l : w->findChildren<QLabel*>())
            labels << l->text();
        QVERIFY(labels.contains(QStringLiteral("No bootstrap results yet: run the bootstrap first.")));
        button(w, QStringLiteral("Go back to mainform"))->click();
        QVERIFY(main.isVisible());
        QCOMPARE(intro.count(), 0);
    }

    void bootstrapResultAndTheWayBack()
    {
        CohortStore s;
        s.ProjectText = "Ladybird beetle";
        s.BootC0Mean = 0.125;
        s.BootC0SE = 0.375;
        s.BootDone = true;
        WindowHub hub(s);
        QWidget main;
        hub.setMainWindow(&main);
        QSignalSpy intro(&hub, &WindowHub::introductionTextRequested);
        QSignalSpy disable(&hub, &WindowHub::openDataFileDisableRequested);

        auto* w = static_cast<BootResultWindow*>(hub.open(WindowId::BootResults, &main));
        QCOMPARE(w->windowTitle(), QStringLiteral("Jackknife form"));
        // The bootstrap's statistics with 4 decimals, the full value in the tooltip.
        QCOMPARE(w->meanBox()->text(), QStringLiteral("0.125"));
        QCOMPARE(w->seBox()->text(), QStringLiteral("0.375"));
        s.BootC0Mean = 2778.78334567;
        w->hide();
        hub.open(WindowId::BootResults, &main);
        QCOMPARE(w->meanBox()->text(), QStringLiteral("2778.7833"));
        QCOMPARE(w->meanBox()->toolTip(), QStringLiteral("2778.78334567"));
        QStringList labels;
        for (QLabel* l : w->findChildren<QLabel*>())
            labels << l->text();
        QVERIFY(labels.contains(QStringLiteral("Project: Ladybird beetle")));
        QVERIFY(labels.contains(QStringLiteral("The net consumption rate (C0)")));
        QVERIFY(labels.filter(QRegularExpression(QStringLiteral("^Date: \\S+"))).size() == 1);
        QVERIFY(labels.filter(QRegularExpression(QStringLiteral("^Time: \\d\\d:\\d\\d:\\d\\d$"))).size() == 1);

        button(w, QStringLiteral("Go back to mainform"))->click();
        QVERIFY(!w->isVisible());
        QVERIFY(main.isVisible());
        QCOMPARE(disable.count(), 1);
        QCOMPARE(intro.count(), 1);
        QCOMPARE(intro.first().at(0).toString(),
                 QStringLiteral("Congratulation!\nYour data were analyzed successfully. If you want to run this "
                                "program once again, just quit and restart it.\n Ende gut, alles gut!\n"
                                "Auf Wiedersehen!"));
        QCOMPARE(intro.first().at(1).toInt(), 24);
    }

    void printsIntoAPdfFile()
    {
        CohortStore s = test::stageMeansStore(4);
        WindowHub hub(s);
        test::TempDir dir;
        for (WindowId id : {WindowId::StageMeans, WindowId::OutputFiles, WindowId::BootResults}) {
            SecondaryWindow* w = hub.open(id, nullptr);
            const QString pdf = QString::fromStdString(dir.file(w->objectName().toStdString() + ".pdf"));
            QVERIFY(printWindowToPdf(w, pdf));
            QFile f(pdf);
            QVERIFY(f.open(QIODevice::ReadOnly));
            QVERIFY(f.read(4) == "%PDF");
        }
    }
};

QTEST_MAIN(SummaryWindowsTest)
#include "summary_windows_test.moc"
