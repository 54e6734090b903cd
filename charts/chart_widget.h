// A chart model shown with Qt Charts: line series (two columns per series) or
// bars, the title, legend, axes, fixed scales and colours of the model. A
// click on the chart is reported; the context menu saves the chart as PNG (at
// screen size or 300 dpi), SVG or PDF.
#pragma once

#include <QWidget>

#include "charts/chart_model.h"

QT_BEGIN_NAMESPACE
class QChartView;
QT_END_NAMESPACE

namespace kolmar::charts {

class ChartWidget : public QWidget {
    Q_OBJECT
public:
    explicit ChartWidget(QWidget* parent = nullptr);

    // Renders the model as it stands (the component's redraw).
    void render(const ChartModel& model);
    QChartView* view() const { return view_; }

signals:
    void clicked();

private:
    QChartView* view_ = nullptr;
};

} // namespace kolmar::charts
