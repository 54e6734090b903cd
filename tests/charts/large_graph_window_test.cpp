// SPDX-License-Identifier: GPL-3.0-or-later
// The large graph window: its caption, frame and buttons, the s(i,j) chart on
// opening, each button's chart with the large fonts and titles, the focus
// moves, and the ways back to the main window and on to the dedication.
#include <QtTest>

#include <QChart>
#include <QChartView>
#include <QGroupBox>
#include <QPushButton>

#include "charts/chart_widget.h"
#include "support/chart_cohort.h"
#include "ui/results/large_graph_window.h"
#include "ui/app/window_hub.h"

using namespace kolmar;
using namespace kolmar::charts;
using kolmar::ui::LargeGraphWindow;
using kolmar::ui::WindowHub;
using kolmar::ui::WindowId;

// Each test opens the window through its own WindowHub, clicks buttons found by object name, and
// reads the result from the chart model and from the Qt chart that displays it.
class LargeGraphWindowTest : public QObject {
    Q_OBJECT
private:
    // Qt Test uses one object for all test functions, so this cohort is built once and shared by
    // every hub below.
    test::ChartCohort cohort_;

    static QPushButton* button(QWidget* w, const char* name)
    {
        // findChild gives null for an unknown name; the opening test checks each name before the
        // pointer is used.
        return w->findChild<QPushButton*>(QString::fromLatin1(name));
    }

private slots:
    void buttonsAndOpening()
    {
        WindowHub hub(cohort_.s);
        QWidget main;
        hub.setMainWindow(&main);
        main.show();
        // The window is opened from main with the last argument true, and main must be hidden
        // afterwards.
        auto* w = qobject_cast<LargeGraphWindow*>(hub.open(WindowId::LargeGraph, &main, true));
        QVERIFY(w);
        QVERIFY(QTest::qWaitForWindowExposed(w));
        QCOMPARE(w->objectName(), QString("grafform"));
        QCOMPARE(w->windowTitle(), QString("Grafform"));
        QVERIFY(main.isHidden());
        const auto frames = w->findChildren<QGroupBox*>();
        // The count is checked first, since first() needs a list that is not empty.
        QCOMPARE(frames.size(), 1);
        QCOMPARE(frames.first()->title(), QString("Select a figure to display"));

        const char* names[][2] = {{"cmdLargeSxj", "s(i,j)"},   {"cmdLargeGxj", "g(i,j)"},     {"cmdLargeDxj", "d(i,j)"},
                                  {"cmdLargeCxj", "c(i,j)"},   {"cmdLargeCx", "c(x)"},        {"cmdLargeLx", "l(x)"},
                                  {"cmdLargeLxCx", "l(x)c(x)"}, {"cmdLargePrint", "Print form"}, {"cmdLargeMainform", "Mainform"},
                                  {"cmdLargeQuit", "Quit"}};
        for (const auto& n : names) {
            QPushButton* b = button(w, n[0]);
            QVERIFY2(b, n[0]);
            QCOMPARE(b->text(), QString(n[1]));
            QVERIFY(b->isEnabled());
        }

        // Opening draws s(i,j) in the large fonts; g(i,j) takes the focus.
        const ChartModel& model = w->model();
        QCOMPARE(model.title, std::string("Survival rate to each age-stage group"));
        QCOMPARE(model.titleFont, (ChartFont{"Arial", 8}));
        QCOMPARE(model.legendFontSize, 8);
        // Each series takes an x and a y column, so the ten columns here are the five series
        // counted in the Qt chart below.
        QCOMPARE(model.columnCount(), 10);
        QVERIFY(w->chart()->isVisible());
        QCOMPARE(w->chart()->view()->chart()->series().size(), 5);
        // focusWidget() names the child that holds the focus within this window even while the
        // window is not active, so waiting for exposure is enough.
        QCOMPARE(w->focusWidget(), button(w, "cmdLargeGxj"));
    }

    void buttonsDrawTheirCharts_data()
    {
        // One row per chart button: the button clicked, the y title and number of series it must
        // give, and the button focused afterwards. c(i,j) sends the focus back to d(i,j), while
        // l(x)c(x) moves it nowhere and so names itself.
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("yTitle");
        QTest::addColumn<int>("series");
        QTest::addColumn<QString>("focus");
        QTest::newRow("g") << "cmdLargeGxj" << "g(i,j)" << 5 << "cmdLargeDxj";
        QTest::newRow("d") << "cmdLargeDxj" << "d(i,j)" << 5 << "cmdLargeCxj";
        QTest::newRow("c") << "cmdLargeCxj" << "c(i,j)" << 5 << "cmdLargeDxj";
        QTest::newRow("l(x)") << "cmdLargeLx" << "l(x)" << 1 << "cmdLargeCx";
        QTest::newRow("c(x)") << "cmdLargeCx" << "c(x)" << 1 << "cmdLargeLxCx";
        QTest::newRow("l(x)c(x)") << "cmdLargeLxCx" << "l(x)*c(x)" << 1 << "cmdLargeLxCx";
        QTest::newRow("s") << "cmdLargeSxj" << "S(i,j)" << 5 << "cmdLargeGxj";
    }

    void buttonsDrawTheirCharts()
    {
        QFETCH(QString, name);
        QFETCH(QString, yTitle);
        QFETCH(int, series);
        QFETCH(QString, focus);
        WindowHub hub(cohort_.s);
        auto* w = qobject_cast<LargeGraphWindow*>(hub.open(WindowId::LargeGraph, nullptr));
        // The focus after a real click is checked below, so the test waits for an active window
        // and not just a visible one.
        QVERIFY(QTest::qWaitForWindowActive(w));
        QPushButton* b = w->findChild<QPushButton*>(name);
        // Opening has already drawn s(i,j), so in every row but the last the y title matches only
        // if the click draws a new chart.
        QTest::mouseClick(b, Qt::LeftButton);
        QCOMPARE(QString::fromStdString(w->model().yAxis.title), yTitle);
        QCOMPARE(w->model().yAxis.titleFont, (ChartFont{"Arial", 8}));
        QVERIFY(!w->model().seriesLineColour);
        // Counted in the Qt chart and not in the model, which shows that the widget followed the
        // redraw: going from s(i,j) to l(x) must leave one series of the five.
        QCOMPARE(w->chart()->view()->chart()->series().size(), series);
        // Without a focus move the clicked button keeps it.
        QCOMPARE(w->focusWidget()->objectName(), focus);
    }

    void mainformAndQuit()
    {
        WindowHub hub(cohort_.s);
        QWidget main;
        hub.setMainWindow(&main);
        auto* w = hub.open(WindowId::LargeGraph, &main, true);
        QVERIFY(QTest::qWaitForWindowExposed(w));
        QTest::mouseClick(button(w, "cmdLargeMainform"), Qt::LeftButton);
        QVERIFY(w->isHidden());
        // The test never shows main itself, so only the button can have made it visible.
        QVERIFY(main.isVisible());

        hub.open(WindowId::LargeGraph, &main, true);
        // The pointer from the first opening is used again: the hub keeps the hidden window and
        // shows the same one.
        QVERIFY(w->isVisible());
        QTest::mouseClick(button(w, "cmdLargeQuit"), Qt::LeftButton);
        QVERIFY(w->isHidden());
        // The pointer is checked before it is used in the next line; Quit must have created the
        // dedication window.
        QVERIFY(hub.existing(WindowId::Dedication));
        QVERIFY(hub.existing(WindowId::Dedication)->isVisible());
    }
};

// QTEST_MAIN creates the application object before the test object, which widgets need.
QTEST_MAIN(LargeGraphWindowTest)
#include "large_graph_window_test.moc"
