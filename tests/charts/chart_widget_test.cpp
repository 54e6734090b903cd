// SPDX-License-Identifier: GPL-3.0-or-later
// The chart widget: what Qt Charts shows for a line chart and the bar chart
// of a real cohort (series, axes, scales, grid, colours, title, legend), the
// click on the chart and the model's visibility.
#include <QtTest>

#include <cmath>

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QFontInfo>
#include <QLegend>
#include <QLineSeries>
#include <QMenu>
#include <QTextDocumentFragment>
#include <QValueAxis>

#include "bootstrap/boot_frequency.h"
#include "charts/chart_render.h"
#include "charts/chart_widget.h"
#include "charts/life_table_charts.h"
#include "support/chart_cohort.h"

using namespace kolmar;
using namespace kolmar::charts;

namespace {

// Renders chart models and reads the outcome back from the Qt Charts objects. A test fills a
// ChartModel from the shared cohort with drawCurveChart or by hand, passes it to
// ChartWidget::render, and then looks at the QChart under the widget's view. That chart is fetched
// after render, since a redraw puts new content in its place. valueAxis picks the first axis of a
// direction and gives null when there is none or when it is not a numeric one, as with the
// categories of a bar chart.
QValueAxis* valueAxis(QChart* chart, Qt::Orientation orientation)
{
    const auto axes = chart->axes(orientation);
    return axes.isEmpty() ? nullptr : qobject_cast<QValueAxis*>(axes.first());
}

} // namespace

class ChartWidgetTest : public QObject {
    Q_OBJECT
private:
    // Shared by the tests and read but not changed; models and widgets are made anew in each test,
    // so no formatting carries over.
    test::ChartCohort cohort_;

private slots:
    void survivalLines()
    {
        const CohortStore& s = cohort_.s;
        ChartModel model;
        drawCurveChart(model, s, CurveChart::Lx); // series 1 red, kept by s(x,j)
        drawCurveChart(model, s, CurveChart::Sxj);
        ChartWidget w;
        w.resize(800, 500);
        w.render(model);
        QChart* chart = w.view()->chart();
        QVERIFY(chart);

        const auto series = chart->series();
        QCOMPARE(series.size(), 5);
        // The series bear the stage names cut to four characters.
        const QStringList names = {"Egg", "Larv", "Pupa", "Fema", "Male"};
        for (int j = 0; j < 5; ++j) {
            auto* line = qobject_cast<QLineSeries*>(series[j]);
            QVERIFY(line);
            QCOMPARE(line->name(), names[j]);
            // Ages 0 to MaxAge give MaxAge + 1 points, and one more at MaxAge + 1 with the value 0
            // brings the curve down to the axis.
            QCOMPARE(line->count(), s.MaxAge + 2);
            // Series count from 0 and stages from 1, so series j shows stage j + 1.
            QCOMPARE(line->at(0), QPointF(0, s.Sxj(0, j + 1)));
            QCOMPARE(line->at(line->count() - 1), QPointF(s.MaxAge + 1, 0));
        }
        QCOMPARE(qobject_cast<QLineSeries*>(series[0])->pen().color(), QColor(255, 0, 0));

        QValueAxis* y = valueAxis(chart, Qt::Vertical);
        QValueAxis* x = valueAxis(chart, Qt::Horizontal);
        QVERIFY(x && y);
        QCOMPARE(y->min(), 0.0);
        QCOMPARE(y->max(), 1.1);
        // Twelve ticks count both ends of the axis and make 11 steps of 0.1 from 0 to 1.1.
        QCOMPARE(y->tickCount(), 12);
        QCOMPARE(y->titleText(), QString("S(i,j)"));
        QCOMPARE(x->titleText(), QString("age"));
        QCOMPARE(y->titleFont().pointSize(), 14);
        QCOMPARE(y->gridLinePen().style(), Qt::SolidLine);
        QCOMPARE(y->gridLinePen().color(), QColor(0, 0, 0));
        QVERIFY(y->isGridLineVisible());
        // The age axis is scaled to hold the closing point.
        QCOMPARE(x->min(), 0.0);
        QVERIFY(x->max() >= s.MaxAge + 1);

        QCOMPARE(chart->title(), QString("Survival rate to each age-stage group"));
        QCOMPARE(chart->titleFont().pointSize(), 14);
        QVERIFY(chart->legend()->isVisible());
        QCOMPARE(chart->legend()->alignment(), Qt::AlignRight);
        QCOMPARE(chart->legend()->font().pointSize(), 10);
    }

    // A bar chart has one set of bars over named categories in place of several lines, so its
    // horizontal axis is a category axis and the legend is left out.
    void stageNetBars()
    {
        const CohortStore& s = cohort_.s;
        ChartModel model;
        drawCurveChart(model, s, CurveChart::StageNet);
        ChartWidget w;
        w.resize(700, 500);
        w.render(model);
        QChart* chart = w.view()->chart();
        QCOMPARE(chart->series().size(), 1);
        auto* bars = qobject_cast<QBarSeries*>(chart->series().first());
        QVERIFY(bars);
        QCOMPARE(bars->count(), 1);
        QBarSet* set = bars->barSets().first();
        QCOMPARE(set->count(), 5);
        // ZjChart counts from 1 and the bar set from 0.
        for (int j = 1; j <= 5; ++j)
            QCOMPARE(set->at(j - 1), s.ZjChart[j]);
        QCOMPARE(set->color(), QColor(255, 0, 0));
        QCOMPARE(set->borderColor(), QColor(0, 0, 0));

        const auto categoryAxes = chart->axes(Qt::Horizontal);
        QCOMPARE(categoryAxes.size(), 1);
        auto* categories = qobject_cast<QBarCategoryAxis*>(categoryAxes.first());
        QVERIFY(categories);
        QCOMPARE(categories->categories(), QStringList({"Egg", "Larv", "Pupa", "Fema", "Male"}));
        QCOMPARE(categories->titleText(), QString("Stage"));
        QCOMPARE(categories->titleFont().pointSize(), 12);
        QValueAxis* y = valueAxis(chart, Qt::Vertical);
        QVERIFY(y);
        QVERIFY(y->max() >= *std::max_element(s.ZjChart.begin(), s.ZjChart.end()));
        QVERIFY(!chart->legend()->isVisible());

        // The line break is kept and the long second line wrapped.
        QCOMPARE(chart->property(kPlainTitleProperty).toString(), QString::fromStdString(model.title));
        // The title is turned back into plain text, which makes its breaks countable. The model's
        // title has two lines, so three or more mean that the second was wrapped at this width.
        const QStringList lines = QTextDocumentFragment::fromHtml(chart->title()).toPlainText().split(QLatin1Char('\n'));
        QVERIFY2(lines.size() >= 3, qPrintable(chart->title()));
        QCOMPARE(lines.first(), QString("Stage net predation rate"));
        QVERIFY(lines[1].startsWith(QStringLiteral("Because age-specific")));
        QVERIFY(lines.last().endsWith(QStringLiteral("life tables.")));
    }

    // Axis labels are plain numbers however large: 20000, never 2e+04.
    void plainAxisLabels_data()
    {
        QTest::addColumn<bool>("automatic");
        QTest::addColumn<double>("top");
        QTest::addColumn<QStringList>("labels");
        // Four divisions place the fixed labels at quarters of the top: 20000 / 4 = 5000 and
        // 250000 / 4 = 62500.
        QTest::newRow("fixed 0..20000") << false << 20000.0
                                        << QStringList{"0", "5000", "10000", "15000", "20000"};
        QTest::newRow("fixed 0..250000") << false << 250000.0
                                         << QStringList{"0", "62500", "125000", "187500", "250000"};
        QTest::newRow("fixed 0..1") << false << 1.0 << QStringList{"0", "0.25", "0.5", "0.75", "1"};
        // The ticks of an automatic scale are chosen by the renderer, so no list is given and the
        // test looks for 20000 among them.
        QTest::newRow("scaled to 20000") << true << 20000.0 << QStringList{};
    }

    void plainAxisLabels()
    {
        QFETCH(bool, automatic);
        QFETCH(double, top);
        QFETCH(QStringList, labels);
        ChartModel model;
        model.setChartType(ChartType::XYLine);
        model.setColumnCount(2);
        model.setRowCount(3);
        for (int r = 1; r <= 3; ++r) {
            model.setCell(r, 1, r);
            // The three rows hold 0, half the top and the top, so the data reach the end of the
            // scale.
            model.setCell(r, 2, top * (r - 1) / 2);
        }
        model.yAxis.automatic = automatic;
        model.yAxis.maximum = top;
        model.yAxis.divisions = 4;
        ChartWidget w;
        w.resize(800, 500);
        w.render(model);
        QValueAxis* y = valueAxis(w.view()->chart(), Qt::Vertical);
        QVERIFY(y);
        QStringList shown;
        // Qt prints a tick value with the axis's printf-style format, and the same is done here to
        // get the texts a user sees. tickCount includes both ends, so there is one step fewer than
        // ticks.
        for (int k = 0; k < y->tickCount(); ++k)
            shown << QString::asprintf(qPrintable(y->labelFormat()),
                                       y->min() + k * (y->max() - y->min()) / (y->tickCount() - 1));
        if (!labels.isEmpty())
            QCOMPARE(shown, labels);
        else // the nice scale reaches 20000 or beyond
            QVERIFY2(shown.contains(QStringLiteral("20000")), qPrintable(shown.join(' ')));
        // An e in a label is the mark of exponent notation.
        for (const QString& label : shown)
            QVERIFY2(!label.contains(QLatin1Char('e')), qPrintable(label));
    }

    // The 23 classes of the bootstrap C0 with their whole labels.
    void frequencyBars()
    {
        CohortStore s;
        s.BootCount = 200;
        // Centres run from 100 to 100 + 1.5 * 22 = 133. The last two classes are empty, which
        // checks that classes without a count still get a bar and a label.
        for (int k = 0; k <= 22; ++k) {
            s.ClassCenter[k] = 100 + 1.5 * k;
            s.ClassFreq[k] = k > 20 ? 0 : 10 + k;
        }
        ShowFreqC0(s);
        ChartModel model;
        drawFrequencyChart(model, s);
        model.visible = true;
        ChartWidget w;
        w.resize(700, 450);
        w.render(model);
        QChart* chart = w.view()->chart();
        auto* axis = qobject_cast<QBarCategoryAxis*>(chart->axes(Qt::Horizontal).first());
        QCOMPARE(axis->count(), 23);
        QCOMPARE(axis->at(0), QString(" 100"));
        QCOMPARE(axis->at(22), QString(" 133"));
        // With 23 labels on a narrow chart Qt would otherwise shorten them to dots.
        QVERIFY(!axis->truncateLabels());
        QBarSet* set = qobject_cast<QBarSeries*>(chart->series().first())->barSets().first();
        QCOMPARE(set->count(), 23);
        QCOMPARE(set->at(0), 10.0);
        QCOMPARE(set->at(22), 0.0);
        QCOMPARE(chart->title(), QString::fromStdString(s.FrequencyTitle));
        QCOMPARE(chart->titleFont().pointSize(), 10);
    }

    // Bars whose labels repeat (classes of width 0) all stay on the axis.
    void repeatedCategoryLabels()
    {
        ChartModel model;
        model.setChartType(ChartType::Bar2D);
        // A category axis drops a name it already has, so equal labels must be made distinct on
        // the way or the bars would outnumber the categories.
        model.setTable({{"5", 1}, {"5", 2}, {"5", 3}});
        ChartWidget w;
        w.render(model);
        auto* axis = qobject_cast<QBarCategoryAxis*>(w.view()->chart()->axes(Qt::Horizontal).first());
        QCOMPARE(axis->count(), 3);
        QCOMPARE(qobject_cast<QBarSeries*>(w.view()->chart()->series().first())->barSets().first()->count(), 3);
    }

    // A value that is not a number leaves a gap instead of a broken curve.
    void notANumberLeavesAGap()
    {
        ChartModel model;
        model.setColumnCount(2);
        model.setRowCount(3);
        for (int r = 1; r <= 3; ++r) {
            model.setCell(r, 1, r - 1);
            model.setCell(r, 2, r == 2 ? std::nan("") : 1.0);
        }
        ChartWidget w;
        w.render(model);
        auto* line = qobject_cast<QLineSeries*>(w.view()->chart()->series().first());
        // The row without a number is left out of the series and the other two remain.
        QCOMPARE(line->count(), 2);
        QValueAxis* y = valueAxis(w.view()->chart(), Qt::Vertical);
        // The scale has to come from the values that exist; a NaN taken into the maximum would
        // leave the axis without usable limits.
        QVERIFY(std::isfinite(y->max()) && y->max() >= 1);
    }

    // The width is measured from the font itself, so the expected breaks do not depend on which
    // font is installed. It holds alpha beta with a little room to spare, but not gamma delta, and
    // a word is moved to the next line whole.
    void wrapKeepsBreaksAndWords()
    {
        QFont font;
        font.setPointSize(12);
        const QString wrapped = wrapTitle(QStringLiteral("First\nalpha beta gamma delta epsilon"), font,
                                          QFontMetricsF(font).horizontalAdvance(QStringLiteral("alpha beta  ")));
        QCOMPARE(wrapped.split(QLatin1Char('\n')),
                 QStringList({"First", "alpha beta", "gamma", "delta", "epsilon"}));
        QCOMPARE(wrapTitle(QStringLiteral("one line"), font, 2000), QString("one line"));
        // Spaces inside a line stay as written.
        QCOMPARE(wrapTitle(QStringLiteral(" 1000.  Min =95"), font, 2000), QString(" 1000.  Min =95"));
    }

    // The families of the charts exist or are matched by kind.
    void fontsFallBackByKind()
    {
        const QFont serif = chartFont({"Times New Roman", 14});
        QCOMPARE(serif.pointSize(), 14);
        // The style hint is what lets Qt pick a font of the same kind where the family is not
        // installed, so the hint is checked and not the family name.
        QCOMPARE(serif.styleHint(), QFont::Serif);
        const QFont sans = chartFont({"Arial", 8});
        QCOMPARE(sans.pointSize(), 8);
        QCOMPARE(sans.styleHint(), QFont::SansSerif);
        QVERIFY(!QFontInfo(serif).family().isEmpty());
        // An empty family and a size of 0 mean that nothing was set, and the font passed as second
        // argument is kept.
        const QFont keep = chartFont({"", 0}, sans);
        QCOMPARE(keep.pointSize(), 8);
    }

    // A left click on the chart is reported, a right click opens the menu instead.
    void clickAndMenu()
    {
        ChartModel model;
        drawCurveChart(model, cohort_.s, CurveChart::Cx);
        ChartWidget w;
        w.resize(600, 400);
        w.render(model);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QSignalSpy spy(&w, &ChartWidget::clicked);
        // A graphics view receives mouse events through its viewport, so the click is sent there
        // and not to the widget.
        QTest::mouseClick(w.view()->viewport(), Qt::LeftButton, {}, QPoint(300, 200));
        QCOMPARE(spy.count(), 1);
        QTest::mouseClick(w.view()->viewport(), Qt::RightButton, {}, QPoint(300, 200));
        // The count is still 1 from the left click, so the right click was not reported as well.
        QCOMPARE(spy.count(), 1);
        QStringList actions;
        for (QAction* a : w.contextMenu()->actions())
            actions << a->objectName();
        // Object names are compared because, unlike the menu texts, they are not meant for
        // display.
        QCOMPARE(actions, QStringList({"actSavePng", "actSavePng300", "actSaveSvg", "actSavePdf"}));
    }

    // The model's visibility shows or hides the widget; a redraw replaces the chart.
    void visibilityAndRedraw()
    {
        QWidget parent;
        // The parent owns the widget and deletes it. As a child it can be hidden while the window
        // around it stays shown.
        auto* w = new ChartWidget(&parent);
        parent.show();
        ChartModel model;
        drawCurveChart(model, cohort_.s, CurveChart::LxCx);
        w->render(model);
        // Drawing LxCx does not set the model's visibility, so a new model keeps the widget
        // hidden. Gxj switches it on, and the later LxCx leaves it on.
        QVERIFY(w->isHidden());
        drawCurveChart(model, cohort_.s, CurveChart::Gxj);
        w->render(model);
        QVERIFY(!w->isHidden());
        QCOMPARE(w->view()->chart()->series().size(), 5);
        drawCurveChart(model, cohort_.s, CurveChart::LxCx);
        w->render(model);
        QVERIFY(!w->isHidden());
        // One series after five shows that the old curves were removed and not added to.
        QCOMPARE(w->view()->chart()->series().size(), 1);
    }
};

QTEST_MAIN(ChartWidgetTest)
#include "chart_widget_test.moc"
