// SPDX-License-Identifier: GPL-3.0-or-later
// The "Graph" frame of the main window: the greeting above one place that
// shows one page at a time (the decorative picture, the introduction panel,
// the curve chart, the bootstrap's frequency chart or its running message),
// and the bootstrap's progress bar and Cancel below.
#pragma once

#include <QGroupBox>

class QStackedWidget;

namespace kolmar::charts {
class ChartWidget;
}

namespace kolmar::ui {

class BootstrapStatusPanel;
class ClickLabel;

enum class GraphPage { Picture, Introduction, CurveChart, FrequencyChart, BootstrapMessage };

class GraphFrame : public QGroupBox {
    Q_OBJECT
public:
    explicit GraphFrame(BootstrapStatusPanel& status, QWidget* parent = nullptr);

    void showPage(GraphPage page);
    GraphPage page() const;
    // A chart or the bootstrap message stands in front of the picture and
    // the introduction panel.
    bool covered() const;

    ClickLabel* greeting() const { return hello_; }
    ClickLabel* introduction() const { return intro_; }
    charts::ChartWidget* curveChart() const { return curveChart_; }
    charts::ChartWidget* frequencyChart() const { return frequencyChart_; }

signals:
    void pictureClicked();
    void noteRequested();
    void curveChartClicked();

private:
    QStackedWidget* pages_ = nullptr;
    ClickLabel* hello_ = nullptr;
    ClickLabel* picture_ = nullptr;
    ClickLabel* intro_ = nullptr;
    charts::ChartWidget* curveChart_ = nullptr;
    charts::ChartWidget* frequencyChart_ = nullptr;
};

} // namespace kolmar::ui
