// SPDX-License-Identifier: GPL-3.0-or-later
// On a screen of 1024x700: every state of the walk, at the size the main window
// opens at and at the screen's size, shows each chart's tick labels, axis
// titles, legend entries and title, and every label, whole.
#include <QApplication>
#include <QTemporaryDir>
#include <QChart>
#include <QChartView>
#include <QLineSeries>
#include <QValueAxis>
#include <QtTest>

#include "ui/screenshots/screenshots.h"
#include "ui/support/readable_walk.h"

using namespace kolmar;

class ReadableTest : public QObject {
    Q_OBJECT
private slots:
    void nothingIsElidedOrCut() { uitest::verifyEveryTextWhole(); }

    // The dump tells an elided tick label from a whole one: a chart too low
    // for its 21 ticks shows them as "...".
    void theDumpMarksAnElidedTickLabel()
    {
        QWidget window;
        auto* view = new QChartView(&window);
        auto* chart = new QChart;
        auto* series = new QLineSeries;
        series->append(0, 0);
        series->append(1, 1);
        chart->addSeries(series);
        auto* x = new QValueAxis;
        auto* y = new QValueAxis;
        y->setRange(0, 1);
        y->setTickCount(21);
        y->setLabelFormat(QStringLiteral("%.4f"));
        chart->addAxis(x, Qt::AlignBottom);
        chart->addAxis(y, Qt::AlignLeft);
        series->attachAxis(x);
        series->attachAxis(y);
        view->setChart(chart);
        view->resize(320, 150);
        window.resize(320, 150);
        ui::settle(&window);
        const QStringList cut = ui::elidedTexts(ui::dumpWidgetText(&window));
        QVERIFY(!cut.isEmpty());
        QVERIFY(cut.first().startsWith(QStringLiteral("chart text elided")));
        view->resize(320, 900);
        window.resize(320, 900);
        ui::settle(&window);
        QVERIFY(ui::elidedTexts(ui::dumpWidgetText(&window)).isEmpty());
        QVERIFY(ui::textElided(QStringLiteral("Stage net pred...")));
        QVERIFY(!ui::textElided(QStringLiteral("Stage net predation rate")));
    }
};

int main(int argc, char** argv)
{
    QTemporaryDir config;
    ui::useOffscreenScreen(QSize(1024, 700), config.path());
    QApplication app(argc, argv);
    ReadableTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "readable_at_1024x700_test.moc"
