// SPDX-License-Identifier: GPL-3.0-or-later
// The large graph: the life-table curves of the main window, drawn larger, with
// buttons that choose the curve, print the window, go back to the main window
// or quit through the dedication.
#pragma once

#include <QMap>

#include "charts/chart_model.h"
#include "charts/life_table_charts.h"
#include "ui/app/secondary_window.h"

class QPushButton;

namespace kolmar::charts {
class ChartWidget;
}

namespace kolmar::ui {

class LargeGraphWindow : public SecondaryWindow {
    Q_OBJECT
public:
    explicit LargeGraphWindow(WindowHub& hub);

    // Opening the window draws s(i,j).
    void load() override;

    // Draws one chart as its button does and moves the focus on.
    void showChart(charts::CurveChart which);

    charts::ChartWidget* chart() const { return chart_; }
    const charts::ChartModel& model() const { return model_; }
    QPushButton* button(charts::CurveChart which) const { return buttons_.value(which); }

private:
    charts::ChartWidget* chart_ = nullptr;
    charts::ChartModel model_;
    QMap<charts::CurveChart, QPushButton*> buttons_;
};

} // namespace kolmar::ui
