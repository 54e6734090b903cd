// SPDX-License-Identifier: GPL-3.0-or-later
// The results window: its ten grids on the example after a real Basic Run,
// checked against the Basic Run's own data files; the way back to the main
// window and the refill after a close by the frame; copying and saving a
// page; printing the window into a PDF file. The texts of the tables
// themselves are tested with the core (tests/reports/result_tables_test.cpp).
#include <string_view>

#include <QtTest>

#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "ui/support/analysed_cohort.h"
#include "support/hand_stores.h"
#include "support/test_support.h"
#include "reports/result_tables.h"
#include "ui/results/result_window.h"
#include "ui/app/window_hub.h"
#include "ui/app/window_printer.h"

using namespace kolmar;
using namespace kolmar::ui;

namespace {

// Drives the results window through the hub and compares what its grids show with the store, with
// the files of the run and with literal texts. The helpers read both sides: one takes the text of
// a grid cell, two break a data file into lines and trimmed fields, and one decides whether a
// rounded cell fits a file value. The agreement test needs a full run on the example, while the
// slots on navigation, copying and printing use a small hand-made store. Pages and their grids
// count from 1, tabs from 0, and row 0 of a grid is its heading.
QString cell(QTableWidget* g, int r, int c)
{
    QTableWidgetItem* item = g->item(r, c);
    // A missing item gives a marker, so it cannot pass for a cell that exists but is empty.
    return item ? item->text() : QStringLiteral("<none>");
}

// Splits at every comma, quoted or not, then strips blanks, quotes and a carriage return from both
// ends. A field made only of those becomes empty but is kept, so later columns do not shift; an
// empty line gives no fields.
std::vector<std::string> splitFields(const std::string& line)
{
    std::vector<std::string> fields;
    std::stringstream in(line);
    std::string f;
    while (std::getline(in, f, ',')) {
        const auto a = f.find_first_not_of(" \"\r");
        const auto b = f.find_last_not_of(" \"\r");
        fields.push_back(a == std::string::npos ? std::string() : f.substr(a, b - a + 1));
    }
    return fields;
}

// Binary mode leaves the carriage returns in place, and splitFields removes them later. A file
// that cannot be opened gives an empty list.
std::vector<std::string> fileLines(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

// A grid cell agrees with a file value when it is that value rounded to d
// decimals. The file keeps 15 significant digits, so a value just below a
// half may be written as the half itself: the cell is then within half a
// unit of the last decimal.
bool agrees(const QString& shown, double v, int decimals)
{
    if (shown == QString::fromStdString(roundedText(v, decimals)))
        return true;
    bool ok = false;
    const double x = shown.toDouble(&ok);
    // With two decimals and v = 0.125, both 0.12 and 0.13 pass, each being 0.005 away, while 0.14
    // fails. The tiny factor absorbs floating-point error at exactly that distance, and text that
    // is not a number fails through ok.
    return ok && std::fabs(x - v) <= 0.5 * std::pow(10.0, -decimals) * (1 + 1e-9);
}

} // namespace

class ResultWindowTest : public QObject {
    Q_OBJECT
private slots:
    void exampleGridsAgreeWithTheBasicRunFiles()
    {
        test::TempDir dir;
        const std::string data = dir.file("ladybird.txt");
        std::filesystem::copy_file(test::sourcePath("examples/ladybird.txt"), data);
        CohortStore s;
        QVERIFY(uitest::analyse(s, data));
        WindowHub hub(s);
        QWidget main;
        hub.setMainWindow(&main);
        auto* w = static_cast<ResultWindow*>(hub.open(WindowId::Results, &main));

        const int m = s.StageCount;
        QCOMPARE(w->tabs()->count(), 10);
        QCOMPARE(w->tabs()->currentIndex(), 9);
        QCOMPARE(w->tabs()->tabText(0), QStringLiteral("Matrix S"));
        QCOMPARE(w->tabs()->tabText(6), QStringLiteral("&l(x): survival rate"));
        QCOMPARE(w->tabs()->tabText(9), QStringLiteral(" Mean consumption"));
        for (int page : {1, 2, 3, 4}) {
            QCOMPARE(w->grid(page)->rowCount(), s.MaxAge + 2);
            QCOMPARE(w->grid(page)->columnCount(), m + 2);
        }
        QCOMPARE(cell(w->grid(1), 0, 0), QStringLiteral("Age"));
        QCOMPARE(cell(w->grid(1), 0, m), QStringLiteral("Fema"));
        QCOMPARE(cell(w->grid(1), 0, m + 1), QStringLiteral("Male"));
        QCOMPARE(cell(w->grid(3), 0, m - 1), QStringLiteral("P->F"));
        QCOMPARE(cell(w->grid(3), 0, m), QStringLiteral("P->M"));
        QCOMPARE(cell(w->grid(1), s.MaxAge + 1, 0), QString::number(s.MaxAge));

        // c(x,j) against the column data file of c(x,j).
        const auto cxj = fileLines(s.OutputBase + "_1_Fig_Cxj.txt");
        QVERIFY(cxj.size() >= static_cast<std::size_t>(s.MaxAge + 3));
        int compared = 0;
        for (int x = 0; x <= s.MaxAge; ++x) {
            const auto fields = splitFields(cxj[static_cast<std::size_t>(x + 2)]);
            QCOMPARE(fields.front(), std::to_string(x));
            for (int j = 1; j <= m + 1; ++j) {
                const double v = std::stod(fields[static_cast<std::size_t>(j)]);
                const QString shown = cell(w->grid(4), x + 1, j);
                if (shown == QStringLiteral("-")) {
                    QCOMPARE(v, 0.0);
                } else {
                    QVERIFY2(agrees(shown, v, 2), qPrintable(shown));
                    ++compared;
                }
            }
        }
        QVERIFY(compared > s.MaxAge); // the stages' ages were shown, not only marks

        // l(x), c(x) and l(x)c(x) against the age-specific figure file.
        const auto lines = fileLines(s.OutputBase + "_2_Fig_Age_lx_Kx_qx.txt");
        for (int x = 0; x <= s.MaxAge; ++x) {
            const auto f = splitFields(lines[static_cast<std::size_t>(x + 4)]);
            for (int page : {7, 8, 9})
                QVERIFY2(agrees(cell(w->grid(page), x + 1, 1), std::stod(f[static_cast<std::size_t>(page - 6)]), 4),
                         qPrintable(QStringLiteral("page %1, age %2").arg(page).arg(x)));
        }
        QCOMPARE(cell(w->grid(7), 0, 1), QStringLiteral("l(x)"));
        QCOMPARE(cell(w->grid(9), 0, 1), QStringLiteral("k(x)"));

        // The statistics pages: N whole; the consumption of the adults under
        // "Adult" (both sexes), "Female" and "Male", each mean that of its own
        // individuals, summed here from their records.
        QTableWidget* cons = w->grid(5);
        QCOMPARE(cons->rowCount(), 5);
        QCOMPARE(cons->columnCount(), m + 3);
        const struct {
            int col;
            const char* heading;
            const char* codes;
        } adults[] = {{m, "Adult", "FM"}, {m + 1, "Female", "F"}, {m + 2, "Male", "M"}};
        for (const auto& a : adults) {
            QCOMPARE(cell(cons, 0, a.col), QString::fromLatin1(a.heading));
            int n = 0;
            double sum = 0;
            for (int i = 1; i <= s.CohortSize; ++i)
                if (std::string_view(a.codes).find(s.SexCode[static_cast<std::size_t>(i)]) != std::string_view::npos) {
                    ++n;
                    sum += s.IndStageConsumption(static_cast<std::size_t>(i), static_cast<std::size_t>(m));
                }
            QCOMPARE(cell(cons, 1, a.col), QString::number(n));
            QCOMPARE(cell(cons, 2, a.col), QString::fromStdString(roundedText(sum / n, 2)));
        }
        QCOMPARE(cell(cons, 1, m), QStringLiteral("32"));
        QCOMPARE(cell(cons, 2, m), QStringLiteral("3085.47"));
        for (int j = 1; j <= m; ++j) {
            QCOMPARE(cell(cons, 1, j), QString::number(s.ConsStat[static_cast<std::size_t>(j)].N));
            QCOMPARE(cell(w->grid(6), 1, j), QString::number(s.DurStat[static_cast<std::size_t>(j)].N));
        }
        QCOMPARE(cell(w->grid(6), 0, m), QStringLiteral("Adult"));
        QCOMPARE(cell(w->grid(6), 2, 1),
                 QString::fromStdString(roundedText(s.DurStat[1].Mean, 2)));
        QCOMPARE(cell(w->grid(10), 1, 1), QString::fromStdString(generalText(s.TotalConsStat.Mean)));
        QCOMPARE(cell(w->grid(10), 0, 1), QStringLiteral("Total consumption"));
        QCOMPARE(w->grid(4)->item(1, 1)->textAlignment(), int(Qt::AlignCenter));
    }

    void backKeepsTheGridsCloseRefillsThem()
    {
        CohortStore s = test::fourStageHandStore();
        s.TotalConsStat.Mean = 10;
        WindowHub hub(s);
        QWidget main;
        hub.setMainWindow(&main);
        main.show();

        auto* w = static_cast<ResultWindow*>(hub.open(WindowId::Results, &main));
        QVERIFY(w->isVisible());
        QVERIFY(!main.isVisible());
        w->tabs()->setCurrentIndex(2);

        auto* back = w->findChild<QPushButton*>("cmdBack");
        QVERIFY(back);
        QCOMPARE(back->text(), QStringLiteral("Back to the mainform"));
        back->click();
        QVERIFY(!w->isVisible());
        QVERIFY(main.isVisible());

        // Shown again, the window shows the latest results on the page it
        // was left on; closed by the frame, it opens on its first page.
        s.TotalConsStat.Mean = 20;
        hub.open(WindowId::Results, &main);
        QCOMPARE(cell(w->grid(10), 1, 1), QStringLiteral("20"));
        QCOMPARE(w->tabs()->currentIndex(), 2);

        w->close();
        QVERIFY(main.isVisible());
        s.TotalConsStat.Mean = 30;
        hub.open(WindowId::Results, &main);
        QCOMPARE(cell(w->grid(10), 1, 1), QStringLiteral("30"));
        QCOMPARE(w->tabs()->currentIndex(), 9);
    }

    void copyAndSave()
    {
        CohortStore s = test::fourStageHandStore();
        s.StageName(1, 2) = "L1,L2"; // a name holding a comma
        // Gives 1, 0.75, 0.5 and 0.25, which binary floating point holds exactly, so the expected
        // texts are short.
        for (int x = 0; x <= 3; ++x)
            s.Lx[static_cast<std::size_t>(x)] = 1.0 - 0.25 * x;
        WindowHub hub(s);
        QWidget main;
        hub.setMainWindow(&main);
        auto* w = static_cast<ResultWindow*>(hub.open(WindowId::Results, &main));

        QCOMPARE(w->pageText(7), QStringLiteral("Age\tl(x)\n0\t1\n1\t0.75\n2\t0.5\n3\t0.25\n"));

        QTableWidget* g = w->grid(7);
        w->tabs()->setCurrentIndex(6);
        g->setRangeSelected(QTableWidgetSelectionRange(1, 0, 2, 1), true);
        // The selection is now rows 1 to 2 in both columns plus the single cell at row 4, column
        // 1. The copied text spans rows 1 to 4, with unselected cells left blank: row 3 is a lone
        // tab and row 4 a tab followed by 0.25.
        g->setRangeSelected(QTableWidgetSelectionRange(4, 1, 4, 1), true);
        QCOMPARE(w->selectionText(7), QStringLiteral("0\t1\n1\t0.75\n\t\n\t0.25\n"));
        // Emptied first, so the text found afterwards can only come from the key press.
        QApplication::clipboard()->clear();
        g->setFocus();
        QTest::keyClick(g, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("0\t1\n1\t0.75\n\t\n\t0.25\n"));
        w->copyPage(7);
        QCOMPARE(QApplication::clipboard()->text(), w->pageText(7));

        test::TempDir dir;
        const QString csv = QString::fromStdString(dir.file("page1.csv"));
        QVERIFY(w->savePageCsv(1, csv));
        QFile f(csv);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray bytes = f.readAll();
        // The name with a comma must be quoted, or it would read as two columns.
        QVERIFY(bytes.startsWith("Age,Egg,\"L1,L2\",Pupa,Fema,Male\r\n0,"));
        // One heading and the ages 0 to 3 make five lines, so the last line is terminated too.
        QCOMPARE(bytes.count("\r\n"), 5);
        QVERIFY(!bytes.contains("\n\n"));

        // A folder that does not exist: nothing is written, failure reported.
        const QString missing = QString::fromStdString(dir.file("no/such/folder/page.csv"));
        QVERIFY(!w->savePageCsv(1, missing));
        QVERIFY(!QFile::exists(missing));
    }

    void printsIntoAPdfFile()
    {
        CohortStore s = test::fourStageHandStore();
        WindowHub hub(s);
        // Opened with no calling window and no main window set, so printing must not depend on
        // either.
        auto* w = hub.open(WindowId::Results, nullptr);
        test::TempDir dir;
        const QString pdf = QString::fromStdString(dir.file("results.pdf"));
        QVERIFY(printWindowToPdf(w, pdf));
        QFile f(pdf);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QVERIFY(f.size() > 100);
        // A PDF file starts with these four characters; the size check before it rules out a bare
        // header.
        QVERIFY(f.read(4) == "%PDF");
    }
};

// QTEST_MAIN creates the application object that the widgets and the clipboard need before any
// slot runs. The moc file is included below because the Q_OBJECT class is defined in this source
// file, not in a header.
QTEST_MAIN(ResultWindowTest)
#include "result_window_test.moc"
