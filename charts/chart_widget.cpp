#include "charts/chart_widget.h"

#include <QChartView>
#include <QVBoxLayout>

namespace kolmar::charts {

ChartWidget::ChartWidget(QWidget* parent) : QWidget(parent), view_(new QChartView(this))
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(view_);
}

void ChartWidget::render(const ChartModel&) {}

} // namespace kolmar::charts
