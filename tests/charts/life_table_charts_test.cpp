// SPDX-License-Identifier: GPL-3.0-or-later
// The life-table charts drawn into the chart model from a cohort after a real
// Basic Run: series and their names, rows and closing points, scales kept or
// set, colours, titles of the two places, focus moves, the click cycle and the
// frequency chart of the bootstrap C0.
#include <QtTest>

#include "bootstrap/boot_frequency.h"
#include "charts/life_table_charts.h"
#include "support/chart_cohort.h"

using namespace kolmar;
using namespace kolmar::charts;

// Qt Test keeps the data columns as QVariant, so both enums must be known as metatypes before
// addColumn and QFETCH use them. The macro has to stand outside any namespace, hence the full
// names.
Q_DECLARE_METATYPE(kolmar::charts::CurveChart)
Q_DECLARE_METATYPE(kolmar::charts::ChartPlace)

namespace {

// Gives the store's matrix behind an age-stage chart, as a reference that lives as long as the
// store. Every chart without a case of its own falls through to Sxj, so a new age-stage chart
// needs a case here or it is compared with the wrong matrix.
const Grid<double>& matrixOf(const CohortStore& s, CurveChart c)
{
    switch (c) {
    case CurveChart::Gxj: return s.Gxj;
    case CurveChart::Dxj: return s.Dxj;
    case CurveChart::Cxj: return s.Cxj;
    default: return s.Sxj;
    }
}

// The same for the charts by age, with Lx as the fallback.
const std::vector<double>& vectorOf(const CohortStore& s, CurveChart c)
{
    switch (c) {
    case CurveChart::Cx: return s.Cx;
    case CurveChart::LxCx: return s.LxCx;
    case CurveChart::Px: return s.Px;
    default: return s.Lx;
    }
}

// The literals join into one string whose only line break follows the first sentence. It is
// compared character by character, so it must change together with the title in the drawing code.
const char* const kStageNetTitle = "Stage net predation rate\nBecause age-specific life table cannot group individuals "
                                   "into stages, you will unable to get these data by using traditional female "
                                   "age-specific life tables.";

} // namespace

// The tests draw straight into a ChartModel without a widget and compare its cells with the
// store's own arrays. The model is local to each test, so settings carry over from one chart to
// the next only where a test draws several times into the same model.
class LifeTableChartsTest : public QObject {
    Q_OBJECT
private:
    // Basic Run only; the tests that need P(x) use the second cohort, on which initTestCase runs
    // step 3a.
    test::ChartCohort cohort_;
    test::ChartCohort withStep3a_;

private slots:
    void initTestCase()
    {
        withStep3a_.runStep3a();
        // The fixed numbers below rest on this: 4 stages give the stage columns 1..5, hence five
        // names, five bars and ten columns. If a check here fails, Qt Test runs none of the other
        // tests.
        QCOMPARE(cohort_.s.StageCount, 4);
        QVERIFY(cohort_.s.MaxAge > 10);
    }

    void ageStageCharts_data()
    {
        QTest::addColumn<CurveChart>("chart");
        QTest::addColumn<ChartPlace>("place");
        // Crosses the two places with the four charts, giving eight rows with names such as "s
        // main" and "c large".
        for (const ChartPlace place : {ChartPlace::Main, ChartPlace::Large}) {
            const char* where = place == ChartPlace::Main ? "main" : "large";
            QTest::addRow("s %s", where) << CurveChart::Sxj << place;
            QTest::addRow("g %s", where) << CurveChart::Gxj << place;
            QTest::addRow("d %s", where) << CurveChart::Dxj << place;
            QTest::addRow("c %s", where) << CurveChart::Cxj << place;
        }
    }

    // One series per stage column 1..m+1, named after the master list, each
    // curve dropping to zero after the last age.
    void ageStageCharts()
    {
        QFETCH(CurveChart, chart);
        QFETCH(ChartPlace, place);
        const CohortStore& s = cohort_.s;
        ChartModel model;
        drawCurveChart(model, s, chart, place);

        QCOMPARE(model.chartType(), ChartType::XYLine);
        // Series j holds its x values in column 2j-1 and its y values in column 2j; Pupa, j = 3,
        // uses columns 5 and 6.
        QCOMPARE(model.columnCount(), 10);
        // Ages 0..MaxAge fill MaxAge + 1 rows and the closing point adds one. Rows count from 1,
        // so age x stands in row x + 1; with MaxAge = 20 there are 22 rows, and age 20 is in row
        // 21.
        QCOMPARE(model.rowCount(), s.MaxAge + 2);
        QVERIFY(model.legendShown);
        QVERIFY(model.visible);
        const char* names[] = {"Egg", "Larv", "Pupa", "Fema", "Male"};
        const Grid<double>& m = matrixOf(s, chart);
        for (int j = 1; j <= 5; ++j) {
            // The series name is the label of the x column, not of the y column.
            QCOMPARE(model.columnLabel(2 * j - 1), std::string(names[j - 1]));
            for (int x = 0; x <= s.MaxAge; ++x) {
                // cell() returns an optional, so an empty cell is not the same as a zero. The
                // expected value is wrapped to give QCOMPARE the same type on both sides.
                QCOMPARE(model.cell(x + 1, 2 * j - 1), std::optional<double>(x));
                QCOMPARE(model.cell(x + 1, 2 * j), std::optional<double>(m(x, j)));
            }
            QCOMPARE(model.cell(s.MaxAge + 2, 2 * j - 1), std::optional<double>(s.MaxAge + 1));
            QCOMPARE(model.cell(s.MaxAge + 2, 2 * j), std::optional<double>(0));
        }
    }

    void ageCharts_data()
    {
        QTest::addColumn<CurveChart>("chart");
        QTest::newRow("l(x)") << CurveChart::Lx;
        QTest::newRow("c(x)") << CurveChart::Cx;
        QTest::newRow("l(x)c(x)") << CurveChart::LxCx;
        QTest::newRow("P(x)") << CurveChart::Px;
    }

    // One series without legend; the curves close at (MaxAge + 1, 0), the
    // cumulative conversion rate repeats its last point instead.
    void ageCharts()
    {
        QFETCH(CurveChart, chart);
        // All four charts use the cohort with step 3a, because P(x) has no values without it.
        const CohortStore& s = withStep3a_.s;
        ChartModel model;
        // Switched on beforehand, so that the hidden legend checked below must come from the
        // drawing and not from a default.
        model.legendShown = true;
        drawCurveChart(model, s, chart);

        QCOMPARE(model.chartType(), ChartType::XYLine);
        QCOMPARE(model.columnCount(), 2);
        QCOMPARE(model.rowCount(), s.MaxAge + 2);
        QVERIFY(!model.legendShown);
        const std::vector<double>& v = vectorOf(s, chart);
        for (int x = 0; x <= s.MaxAge; ++x) {
            QCOMPARE(model.cell(x + 1, 1), std::optional<double>(x));
            QCOMPARE(model.cell(x + 1, 2), std::optional<double>(v[x]));
        }
        const int last = s.MaxAge + 2;
        if (chart == CurveChart::Px) {
            // With a last value of 0 a repeated point could not be told from a drop to zero, so
            // the value must be positive for the next checks to mean anything.
            QVERIFY(v[s.MaxAge] > 0);
            QCOMPARE(model.cell(last, 1), model.cell(last - 1, 1));
            QCOMPARE(model.cell(last, 2), model.cell(last - 1, 2));
        } else {
            QCOMPARE(model.cell(last, 1), std::optional<double>(s.MaxAge + 1));
            QCOMPARE(model.cell(last, 2), std::optional<double>(0));
        }
    }

    void stageNetBars()
    {
        const CohortStore& s = cohort_.s;
        ChartModel model;
        // s(i,j) goes first to leave ten columns, a line chart, a fixed scale and a visible legend
        // behind; the bar chart has to replace every one of them.
        drawCurveChart(model, s, CurveChart::Sxj);
        const auto focus = drawCurveChart(model, s, CurveChart::StageNet);
        // An empty result means that no button takes the focus.
        QVERIFY(!focus);
        QCOMPARE(model.chartType(), ChartType::Bar2D);
        QCOMPARE(model.columnCount(), 1);
        QCOMPARE(model.rowCount(), 5);
        const char* names[] = {"Egg", "Larv", "Pupa", "Fema", "Male"};
        for (int j = 1; j <= 5; ++j) {
            QCOMPARE(model.rowLabel(j), std::string(names[j - 1]));
            // Stage j is row j, with no shift as for the ages, because ZjChart is read from index
            // 1 too.
            QCOMPARE(model.cell(j, 1), std::optional<double>(s.ZjChart[j]));
        }
        QCOMPARE(model.title, std::string(kStageNetTitle));
        QCOMPARE(model.titleFont, (ChartFont{"Times New Roman", 14}));
        QCOMPARE(model.yAxis.title, std::string("Stage net predation rate"));
        QCOMPARE(model.xAxis.title, std::string("Stage"));
        QCOMPARE(model.yAxis.titleFont, (ChartFont{"Times New Roman", 12}));
        QCOMPARE(model.xAxis.titleFont, (ChartFont{"Times New Roman", 12}));
        QVERIFY(model.yAxis.automatic);
        QCOMPARE(model.seriesFillColour, std::optional<Rgb>(Rgb{255, 0, 0}));
        QCOMPARE(model.seriesEdgeColour, std::optional<Rgb>(Rgb{0, 0, 0}));
        QCOMPARE(model.yAxis.gridColour, std::optional<Rgb>(Rgb{0, 0, 0}));
        QVERIFY(!model.legendShown);
    }

    // A scale from 0 to 1.1 is fixed; the automatic charts leave the number
    // of divisions alone, and l(x) keeps whatever the chart before left.
    void scalesAndKeptSettings()
    {
        const CohortStore& s = cohort_.s;
        ChartModel model;
        // The order of the draws matters from here on: each check depends on what the charts
        // before it left in the same model.
        drawCurveChart(model, s, CurveChart::Lx);
        QVERIFY(!model.yAxis.automatic);
        QCOMPARE(model.yAxis.maximum, 1.1);
        // Still the value of a fresh model, since l(x) fixes the maximum but not the divisions.
        QCOMPARE(model.yAxis.divisions, 0);
        QCOMPARE(model.seriesLineColour, std::optional<Rgb>(Rgb{255, 0, 0}));
        QCOMPARE(model.yAxis.gridColour, std::optional<Rgb>(Rgb{0, 255, 0}));

        drawCurveChart(model, s, CurveChart::Sxj);
        QVERIFY(!model.yAxis.automatic);
        QCOMPARE(model.yAxis.maximum, 1.1);
        // 11 divisions up to 1.1 make steps of 0.1.
        QCOMPARE(model.yAxis.divisions, 11);
        QCOMPARE(model.legendFontSize, 10);
        QCOMPARE(model.yAxis.gridColour, std::optional<Rgb>(Rgb{0, 0, 0}));
        // No line colour of its own: series 1 keeps the red of l(x).
        QCOMPARE(model.seriesLineColour, std::optional<Rgb>(Rgb{255, 0, 0}));

        // c(i,j) only switches the scale to automatic; the 11 divisions are left over from s(i,j).
        drawCurveChart(model, s, CurveChart::Cxj);
        QVERIFY(model.yAxis.automatic);
        QCOMPARE(model.yAxis.divisions, 11);
        QCOMPARE(model.legendFontSize, 10);

        drawCurveChart(model, s, CurveChart::Lx);
        QVERIFY(!model.yAxis.automatic);
        QCOMPARE(model.yAxis.maximum, 1.1);
        // The same chart showed 0 divisions at the start and now shows 11, so its look depends on
        // what was drawn before it.
        QCOMPARE(model.yAxis.divisions, 11);

        drawCurveChart(model, s, CurveChart::Cx);
        QVERIFY(model.yAxis.automatic);
        QCOMPARE(model.seriesLineColour, std::optional<Rgb>(Rgb{0, 0, 255}));
        // The store changes but the model stays, because P(x) needs step 3a and the blue line of
        // c(x) must be replaced by red.
        drawCurveChart(model, withStep3a_.s, CurveChart::Px);
        QCOMPARE(model.seriesLineColour, std::optional<Rgb>(Rgb{255, 0, 0}));
        QCOMPARE(model.yAxis.gridColour, std::optional<Rgb>(Rgb{255, 0, 0}));
        QCOMPARE(model.xAxis.gridColour, std::optional<Rgb>(Rgb{255, 0, 0}));
    }

    // The net consumption curve does not show a hidden chart; every other does.
    void visibility()
    {
        const CohortStore& s = cohort_.s;
        ChartModel model;
        drawCurveChart(model, s, CurveChart::LxCx);
        QVERIFY(!model.visible);
        // The model starts hidden, yet the table is filled: drawing and showing are separate.
        QCOMPARE(model.rowCount(), s.MaxAge + 2);
        drawCurveChart(model, s, CurveChart::Cx);
        QVERIFY(model.visible);
        // Drawn again while visible, to show that this curve leaves the flag alone and does not
        // clear it.
        drawCurveChart(model, s, CurveChart::LxCx);
        QVERIFY(model.visible);
    }

    void titlesAndFocus_data()
    {
        QTest::addColumn<CurveChart>("chart");
        QTest::addColumn<ChartPlace>("place");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("yTitle");
        QTest::addColumn<QString>("xTitle");
        QTest::addColumn<int>("focus"); // -1: none
        const auto M = ChartPlace::Main;
        const auto L = ChartPlace::Large;
        // The enum goes into an int column so that -1 can stand for no focus move.
        auto f = [](CurveChart c) { return static_cast<int>(c); };
        // The texts are compared exactly, including the capital S and the lower-case "age" of
        // s(i,j) in both places. The other age-stage charts write (x,j) in the main window and
        // (i,j) in the large one.
        QTest::newRow("s main") << CurveChart::Sxj << M << "Survival rate to each age-stage group" << "S(i,j)" << "age" << f(CurveChart::Gxj);
        QTest::newRow("g main") << CurveChart::Gxj << M << "Age-stage specific growth probability" << "g(x,j)" << "Age" << f(CurveChart::Dxj);
        QTest::newRow("d main") << CurveChart::Dxj << M << "Age-stage specific development probability" << "d(x,j)" << "Age" << f(CurveChart::Cxj);
        // c(i,j) ends the chain of focus moves in the main window; in the large window it leads
        // back to d(i,j).
        QTest::newRow("c main") << CurveChart::Cxj << M << "Age-stage specific consumption rate" << "c(x,j)" << "Age" << -1;
        QTest::newRow("lx main") << CurveChart::Lx << M << "Age-specific survival rate" << "l(x)" << "Age" << f(CurveChart::Cx);
        QTest::newRow("cx main") << CurveChart::Cx << M << "Age-specific consumption rate" << "c(x)" << "Age" << f(CurveChart::LxCx);
        QTest::newRow("lxcx main") << CurveChart::LxCx << M << "Age-specific net consumption" << "l(x)*c(x)" << "Age" << -1;
        QTest::newRow("px main") << CurveChart::Px << M << "Age-specific cumulative conversion rate" << "P(x)" << "Age" << f(CurveChart::LxCx);
        // P(x) has no row for the large place, just as the large window has no button for it.
        QTest::newRow("s large") << CurveChart::Sxj << L << "Survival rate to each age-stage group" << "S(i,j)" << "age" << f(CurveChart::Gxj);
        QTest::newRow("g large") << CurveChart::Gxj << L << "Age-stage specific growth probability" << "g(i,j)" << "Age" << f(CurveChart::Dxj);
        QTest::newRow("d large") << CurveChart::Dxj << L << "Age-stage specific development probability" << "d(i,j)" << "Age" << f(CurveChart::Cxj);
        QTest::newRow("c large") << CurveChart::Cxj << L << "Age-stage specific consumption rate" << "c(i,j)" << "Age" << f(CurveChart::Dxj);
        QTest::newRow("lx large") << CurveChart::Lx << L << "Age-specific survival rate" << "l(x)" << "Age" << f(CurveChart::Cx);
        QTest::newRow("cx large") << CurveChart::Cx << L << "Age-specific consumption rate" << "c(x)" << "Age" << f(CurveChart::LxCx);
        QTest::newRow("lxcx large") << CurveChart::LxCx << L << "Age-specific net consumption" << "l(x)*c(x)" << "Age" << -1;
    }

    // Titles, the fonts of each place, the large graph's plain lines and the
    // button that takes the focus next.
    void titlesAndFocus()
    {
        QFETCH(CurveChart, chart);
        QFETCH(ChartPlace, place);
        QFETCH(QString, title);
        QFETCH(QString, yTitle);
        QFETCH(QString, xTitle);
        QFETCH(int, focus);
        ChartModel model;
        const auto next = drawCurveChart(model, withStep3a_.s, chart, place);
        QCOMPARE(QString::fromStdString(model.title), title);
        QCOMPARE(QString::fromStdString(model.yAxis.title), yTitle);
        QCOMPARE(QString::fromStdString(model.xAxis.title), xTitle);
        // Each place uses one font for the chart title and both axis titles.
        const ChartFont titleFont = place == ChartPlace::Main ? ChartFont{"Times New Roman", 14} : ChartFont{"Arial", 8};
        QCOMPARE(model.titleFont, titleFont);
        QCOMPARE(model.yAxis.titleFont, titleFont);
        QCOMPARE(model.xAxis.titleFont, titleFont);
        // The optional is turned into the same int form as the data column, with -1 for an empty
        // one.
        QCOMPARE(next ? static_cast<int>(*next) : -1, focus);
        if (place == ChartPlace::Large) {
            // The model is new in every row, so an empty colour means that the large place sets
            // none, even for l(x), which is red in the main window.
            QVERIFY(!model.seriesLineColour);
            QCOMPARE(model.yAxis.gridColour, std::optional<Rgb>(Rgb{0, 0, 0}));
            if (chart == CurveChart::Sxj)
                QCOMPARE(model.legendFontSize, 8);
        }
    }

    // Each click advances the counter 1..9; before step 3a the stage net
    // predation rate comes at 2 and 8, after it P(x) takes 8.
    void clickCycle()
    {
        // A bare store will do, since the test sets nothing but the counter and the step 3a flag.
        CohortStore s;
        s.FirstChart = 1;
        // The counter moves first and the chart is chosen from the new value: from 1 the first
        // click goes to 2 and gives the stage net rate, the next to 3 and gives c(i,j). The eighth
        // click reaches 9 for d(i,j), and the ninth wraps to 1 for s(i,j).
        const CurveChart before[] = {CurveChart::StageNet, CurveChart::Cxj, CurveChart::Cx,
                                     CurveChart::Gxj,      CurveChart::Lx,  CurveChart::LxCx,
                                     CurveChart::StageNet, CurveChart::Dxj, CurveChart::Sxj};
        for (const CurveChart expected : before)
            QCOMPARE(advanceChartCycle(s), expected);
        QCOMPARE(s.FirstChart, 1);

        s.Step3aRun = true;
        s.FirstChart = 7;
        // From 7 the click goes to 8, the one position whose chart differs after step 3a; the two
        // clicks after it follow the usual order.
        QCOMPARE(advanceChartCycle(s), CurveChart::Px);
        QCOMPARE(s.FirstChart, 8);
        QCOMPARE(advanceChartCycle(s), CurveChart::Dxj);
        QCOMPARE(advanceChartCycle(s), CurveChart::Sxj);

        s.Step3aRun = false;
        s.FirstChart = 7;
        // The same position with the flag cleared gives the bars again, so the flag is read at
        // each click.
        QCOMPARE(advanceChartCycle(s), CurveChart::StageNet);

        // After the random first chart of the Basic Run the cycle goes on.
        s.FirstChart = 2;
        // From 2 the click goes to 3, so the chart belonging to the starting value itself is not
        // drawn again.
        QCOMPARE(advanceChartCycle(s), CurveChart::Cxj);
        s.FirstChart = 1;
        QCOMPARE(advanceChartCycle(s), CurveChart::StageNet);
    }

    // 23 bars labelled by class centre, the first one " 0" when it is empty;
    // the title as the bootstrap left it; what the frequency chart does not set
    // stays as it was.
    void frequencyChart()
    {
        CohortStore s;
        s.BootCount = 1000;
        s.C0Min = 95.123;
        s.C0Max = 150;
        s.BootC0Mean = 120.5;
        s.BootC0SE = 8.1234;
        for (int k = 0; k <= 22; ++k) {
            // The extra 0.004 is lost when the label is rounded to two decimals: class 0 is 95.124
            // and reads 95.12, class 1 is 97.874 and reads 97.87.
            s.ClassCenter[k] = 95.12 + 2.75 * k + 0.004;
            // Whole-number division gives a hump: 30 at k = 1, 50 at k = 10 and 25 at k = 20. Only
            // classes 0, 21 and 22 are empty, so the first bar meets the special label.
            s.ClassFreq[k] = k == 0 || k > 20 ? 0 : 50 - (k - 10) * (k - 10) / 4;
        }
        // Called before the drawing, and again further down once a count has changed.
        ShowFreqC0(s);

        ChartModel model;
        // A marker text: the frequency chart sets the font of the x title but must leave its
        // wording.
        model.xAxis.title = "kept";
        model.legendShown = false;
        drawFrequencyChart(model, s);
        QCOMPARE(model.chartType(), ChartType::Bar2D);
        QCOMPARE(model.rowCount(), 23);
        QCOMPARE(model.columnCount(), 1);
        QCOMPARE(model.rowLabel(1), std::string(" 0"));
        QCOMPARE(model.rowLabel(2), std::string(" 97.87"));
        for (int k = 0; k <= 22; ++k)
            QCOMPARE(model.cell(k + 1, 1), std::optional<double>(s.ClassFreq[k]));
        // The figures appear with up to four significant digits and no trailing zeros: 95.123
        // becomes 95.12, 8.1234 becomes 8.123, and 150 stays as it is.
        QCOMPARE(model.title, std::string("C0: Bootstrap number = 1000.  Min =95.12. Mean=120.5. Max =150. SE =8.123"));
        QCOMPARE(model.titleFont, (ChartFont{"Arial", 10}));
        QCOMPARE(model.xAxis.titleFont, (ChartFont{"Times New Roman", 14}));
        QCOMPARE(model.xAxis.title, std::string("kept"));

        // A second bootstrap view over the same counts overwrites every bar.
        s.ClassFreq[0] = 3;
        ShowFreqC0(s);
        drawFrequencyChart(model, s);
        // With a count of 3 the first class is no longer empty, so its real centre replaces the "
        // 0" of the first drawing.
        QCOMPARE(model.rowLabel(1), std::string(" 95.12"));
        QCOMPARE(model.cell(1, 1), std::optional<double>(3));
    }

    // l(x) is drawn on request before any data file was read: every chart
    // then has its closing row and nothing outside the store's bounds.
    void emptyStore()
    {
        const CohortStore s;
        ChartModel model;
        // One model takes all the charts in turn, with the bars between line charts, so the table
        // changes its shape in both directions. The checks afterwards see the last chart, c(i,j);
        // for the others the test is that they can be drawn at all.
        for (const CurveChart c : {CurveChart::Lx, CurveChart::Sxj, CurveChart::Cx, CurveChart::LxCx, CurveChart::Px,
                                   CurveChart::StageNet, CurveChart::Cxj})
            drawCurveChart(model, s, c);
        // With a MaxAge of 0 there are 0 + 2 rows, age 0 and the closing point at age 1. No stages
        // still leave the one column m + 1, and its x and y make the two columns.
        QCOMPARE(model.rowCount(), 2);
        QCOMPARE(model.columnCount(), 2);
        QCOMPARE(model.cell(2, 1), std::optional<double>(1));
    }

    // The table keeps its cells until the counts change.
    void modelCellsAndCounts()
    {
        ChartModel model;
        // The counts come first, because a cell can only be stored inside them.
        model.setColumnCount(2);
        model.setRowCount(3);
        model.setCell(1, 1, 4.5);
        model.setCell(4, 1, 9);   // outside the counts: ignored
        model.setCell(1, 3, 9);
        QCOMPARE(model.cell(1, 1), std::optional<double>(4.5));
        // A cell inside the counts that was never written is empty, not 0.
        QVERIFY(!model.cell(2, 1));
        QVERIFY(!model.cell(4, 1));
        // Setting the same count again is no change and keeps the cells.
        model.setRowCount(3);
        QCOMPARE(model.cell(1, 1), std::optional<double>(4.5));
        model.setRowCount(4);
        // A new count clears the whole table, even cells that would still fit, so drawing code
        // must set both counts before it fills in values.
        QVERIFY(!model.cell(1, 1));
    }
};

QTEST_MAIN(LifeTableChartsTest)
#include "life_table_charts_test.moc"
