// SPDX-License-Identifier: GPL-3.0-or-later
// Charts saved as files: PNG at a pixel size and at 300 dpi, SVG and PDF,
// each a whole file of its kind; a save that cannot be written leaves nothing,
// and a save over an older file replaces it whole.
#include <QtTest>

#include <QChartView>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include "charts/chart_export.h"
#include "charts/chart_widget.h"
#include "charts/life_table_charts.h"
#include "charts/population_charts.h"
#include "consumption/consumption_fixture.h"
#include "population/life_table_fixture.h"
#include "support/chart_cohort.h"

using namespace kolmar;
using namespace kolmar::charts;

// Saves charts through exportChart and through the widget, then reads the files back to check
// their kind, size and completeness. One line chart and one bar chart are drawn from a computed
// cohort before the first test and shared by the tests after it. A slot whose name ends in _data
// fills the table of rows that the slot of the same name fetches. Files go into temporary folders,
// so a folder listing shows what a save left behind. The macro lets QVariant carry the format,
// which the table's columns need.
Q_DECLARE_METATYPE(kolmar::charts::ImageFormat)

namespace {

// Gives an empty array when the file can't be opened, which then fails the comparison with the
// expected first bytes.
QByteArray head(const QString& path, int n)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.read(n);
}

// An unreadable file gives an empty array too, so a check that some text is absent proves nothing
// without one that other text is present.
QByteArray whole(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

class ChartExportTest : public QObject {
    Q_OBJECT
private:
    // Built with the test object, before any slot runs; its constructor throws if the cohort can't
    // be opened.
    test::ChartCohort cohort_;
    ChartModel lines_, bars_;

private slots:
    // Qt Test calls this once, ahead of the test functions, so both models are filled by the time
    // they are exported.
    void initTestCase()
    {
        drawCurveChart(lines_, cohort_.s, CurveChart::Sxj);
        drawCurveChart(bars_, cohort_.s, CurveChart::StageNet);
    }

    void formats_data()
    {
        QTest::addColumn<ImageFormat>("format");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("magic");
        // The PNG signature holds no zero byte, so building the array from a C string keeps all 8
        // bytes. The hex escape stops at P, which is no hex digit.
        QTest::newRow("png") << ImageFormat::Png << "chart.png" << QByteArray("\x89PNG\r\n\x1a\n");
        QTest::newRow("png 300 dpi") << ImageFormat::Png300 << "chart.png" << QByteArray("\x89PNG\r\n\x1a\n");
        QTest::newRow("svg") << ImageFormat::Svg << "chart.svg" << QByteArray("<?xml");
        QTest::newRow("pdf") << ImageFormat::Pdf << "chart.pdf" << QByteArray("%PDF-");
    }

    void formats()
    {
        QFETCH(ImageFormat, format);
        QFETCH(QString, name);
        QFETCH(QByteArray, magic);
        for (const ChartModel* model : {&lines_, &bars_}) {
            // A new folder for each model; with a shared one the bar chart would be saved over the
            // line chart and the listing below would prove less.
            QTemporaryDir dir;
            const QString path = dir.filePath(name);
            QVERIFY(exportChart(*model, path, format, QSize(640, 400)));
            QCOMPARE(head(path, magic.size()), magic);
            // Just the chart may be there: a helper file left beside it would fail this.
            QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList({name}));
            const QByteArray text = whole(path);
            if (format == ImageFormat::Svg) {
                QVERIFY(text.contains("<svg"));
                // The closing tag is the last thing in a complete SVG, so a file cut short fails
                // here even though its first bytes are right. A PDF's end mark below serves the
                // same purpose.
                QVERIFY(text.trimmed().endsWith("</svg>"));
            } else if (format == ImageFormat::Pdf) {
                QVERIFY(text.trimmed().endsWith("%%EOF"));
            } else {
                const QImage image(path);
                // The 300 dpi image is scaled by 300 / 96 = 3.125 from the same size: 640 * 3.125
                // = 2000 and 400 * 3.125 = 1250.
                const QSize expected = format == ImageFormat::Png ? QSize(640, 400) : QSize(2000, 1250);
                QCOMPARE(image.size(), expected);
                // PNG stores whole dots per metre. 300 dpi becomes 11811, and 11811 * 0.0254 =
                // 299.9994, hence the rounding.
                if (format == ImageFormat::Png300)
                    QCOMPARE(qRound(image.dotsPerMeterX() * 0.0254), 300);
                // Something was drawn: the middle row is not one flat colour.
                int drawn = 0;
                // Counts the pixels that differ from the top left corner; an empty picture of one
                // colour gives 0.
                for (int x = 0; x < image.width(); ++x)
                    drawn += image.pixel(x, image.height() / 2) != image.pixel(0, 0) ? 1 : 0;
                QVERIFY(drawn > 10);
            }
        }
    }

    void missingFolderLeavesNothing()
    {
        QTemporaryDir dir;
        // Named but never created, so each of the four formats has to fail on opening its output.
        const QString missing = dir.filePath("no such folder");
        for (const ImageFormat format : {ImageFormat::Png, ImageFormat::Png300, ImageFormat::Svg, ImageFormat::Pdf})
            QVERIFY(!exportChart(lines_, missing + "/chart" + imageSuffix(format), format));
        // A failed save must not create the folder, and the next check finds nothing stray in its
        // parent either.
        QVERIFY(!QFileInfo::exists(missing));
        QVERIFY(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).isEmpty());
    }

    void replacesAnOlderFileWhole()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("chart.svg");
        {
            // The inner block closes the old file, and so flushes it, before the export writes to
            // the same path.
            QFile old(path);
            QVERIFY(old.open(QIODevice::WriteOnly));
            // Long enough to show a write in place: if the old content were not cut off, a tail of
            // x would remain after the new chart.
            old.write(QByteArray(500000, 'x'));
        }
        QVERIFY(exportChart(bars_, path, ImageFormat::Svg));
        const QByteArray text = whole(path);
        // Needed beside the next check, which an empty or unreadable file would pass.
        QVERIFY(text.startsWith("<?xml"));
        QVERIFY(!text.contains("xxxx"));
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList({"chart.svg"}));
    }

    // The widget saves what it shows, at its own size.
    // The l(x) chart of the life table saved at the size of its window's
    // chart and at the default size: l(x) on its own 0..1 axis, and its
    // titles, ticks and legend whole in the image.
    void theLifeTableChartIsSavedWhole()
    {
        const test::ComputedLifeTable x = test::lifeTableOf(test::readText(test::sourcePath("examples/ladybird.txt")),
                                                            test::readText(test::sourcePath("examples/ladybird-fecundity.txt")));
        ChartModel model;
        drawPopulationChart(model, x.s, x.t, PopulationChart::LxMx);
        // Has to come before the next line, which dereferences the axis; a failed QVERIFY leaves
        // the function.
        QVERIFY(model.rightAxis);
        QCOMPARE(model.rightAxis->maximum, 1.0);
        // Series 1 alone is measured on the right axis, and the label check ties that number to
        // l(x).
        QCOMPARE(model.rightAxisSeries, std::vector<int>{1});
        QCOMPARE(model.columnLabel(1), std::string("l(x)"));
        // The loop has no row names, so the failure message carries the size. The first size that
        // fails ends the test.
        for (const QSize size : {QSize(355, 250), QSize(480, 250), QSize(480, 300), kDefaultChartSize})
            QVERIFY2(exportedChartWhole(model, size), qPrintable(QStringLiteral("%1x%2").arg(size.width()).arg(size.height())));
    }

    void widgetSavesAtItsSize()
    {
        ChartWidget w;
        w.resize(500, 300);
        w.render(lines_);
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QTemporaryDir dir;
        const QString path = dir.filePath("shown.png");
        QVERIFY(w.saveImage(path, ImageFormat::Png));
        // The image has the size of the chart view inside the widget, which need not be the 500 x
        // 300 of the widget itself.
        QCOMPARE(QImage(path).size(), w.view()->size());
        // The widget passes a failed save on as false.
        QVERIFY(!w.saveImage(dir.filePath("missing/shown.png"), ImageFormat::Png));
    }

    // "Save chart" proposes the data file's name and the chart's, in the
    // data file's folder.
    void theProposedFileNameIsTheDataFilesAndTheCharts_data()
    {
        QTest::addColumn<QString>("base");
        QTest::addColumn<QString>("title");
        QTest::addColumn<kolmar::charts::ImageFormat>("format");
        QTest::addColumn<QString>("expected");
        // The title is cut at its first line break, its blanks become underscores, and the result
        // follows the base and one underscore.
        QTest::newRow("first line of the title") << "/data/mite" << "Stage net predation rate\nBecause age-specific ..."
                                                 << ImageFormat::Png << "/data/mite_Stage_net_predation_rate.png";
        QTest::newRow("symbols kept") << "/data/mite" << "Age-specific consumption rate c(x)" << ImageFormat::Svg
                                      << "/data/mite_Age-specific_consumption_rate_c(x).svg";
        // The carriage return goes as well as the line feed. The blank in the base stays, since it
        // belongs to the path of the data file.
        QTest::newRow("CR LF title, PDF") << "C:/d/a b" << "l(x)c(x)\r\nsecond" << ImageFormat::Pdf
                                          << "C:/d/a b_l(x)c(x).pdf";
        // With an empty base there is no folder and no leading underscore; Png300 shares the
        // suffix of Png.
        QTest::newRow("no data file") << "" << "Survival rate" << ImageFormat::Png300 << "Survival_rate.png";
        // An empty title is replaced by the word chart, so the name never ends in a bare
        // underscore.
        QTest::newRow("no title") << "/data/mite" << "" << ImageFormat::Png << "/data/mite_chart.png";
    }

    void theProposedFileNameIsTheDataFilesAndTheCharts()
    {
        QFETCH(QString, base);
        QFETCH(QString, title);
        QFETCH(kolmar::charts::ImageFormat, format);
        QFETCH(QString, expected);
        ChartModel model;
        model.title = title.toStdString();
        QCOMPARE(suggestedChartPath(base.toStdString(), model, format), expected);
        // The widget must give the same name as the free function; it needs both the base and a
        // rendered model before it is asked.
        ChartWidget widget;
        widget.setFileNameBase(base.toStdString());
        widget.render(model);
        QCOMPARE(widget.suggestedPath(format), expected);
    }
};

// Supplies main with the application object that widgets need. The moc file is included after it
// because a Q_OBJECT class defined in a .cpp has no header for moc to serve.
QTEST_MAIN(ChartExportTest)
#include "chart_export_test.moc"
