// SPDX-License-Identifier: GPL-3.0-or-later
// The chart component's table: cells kept until overwritten or the counts change.
#include "charts/chart_model.h"

namespace kolmar::charts {

void ChartModel::resize()
{
    columnLabels_.assign(static_cast<std::size_t>(columns_ + 1), std::string());
    rowLabels_.assign(static_cast<std::size_t>(rows_ + 1), std::string());
    cells_.assign(static_cast<std::size_t>((rows_ + 1) * (columns_ + 1)), std::nullopt);
}

void ChartModel::setColumnCount(int columns)
{
    if (columns == columns_)
        return;
    columns_ = columns < 0 ? 0 : columns;
    resize();
}

void ChartModel::setRowCount(int rows)
{
    if (rows == rows_)
        return;
    rows_ = rows < 0 ? 0 : rows;
    resize();
}

void ChartModel::setColumnLabel(int column, const std::string& label)
{
    if (column >= 1 && column <= columns_)
        columnLabels_[static_cast<std::size_t>(column)] = label;
}

void ChartModel::setRowLabel(int row, const std::string& label)
{
    if (row >= 1 && row <= rows_)
        rowLabels_[static_cast<std::size_t>(row)] = label;
}

std::string ChartModel::columnLabel(int column) const
{
    return column >= 1 && column <= columns_ ? columnLabels_[static_cast<std::size_t>(column)] : std::string();
}

std::string ChartModel::rowLabel(int row) const
{
    return row >= 1 && row <= rows_ ? rowLabels_[static_cast<std::size_t>(row)] : std::string();
}

void ChartModel::setCell(int row, int column, double value)
{
    if (row >= 1 && row <= rows_ && column >= 1 && column <= columns_)
        cells_[static_cast<std::size_t>(row * (columns_ + 1) + column)] = value;
}

std::optional<double> ChartModel::cell(int row, int column) const
{
    if (row >= 1 && row <= rows_ && column >= 1 && column <= columns_)
        return cells_[static_cast<std::size_t>(row * (columns_ + 1) + column)];
    return std::nullopt;
}

void ChartModel::setTable(const std::vector<std::pair<std::string, double>>& rows)
{
    setColumnCount(1);
    setRowCount(static_cast<int>(rows.size()));
    for (std::size_t k = 0; k < rows.size(); ++k) {
        const int row = static_cast<int>(k) + 1;
        setRowLabel(row, rows[k].first);
        setCell(row, 1, rows[k].second);
    }
}

void setLineChartFrame(ChartModel& model, const char* xTitle, const char* title, const char* yTitle)
{
    const ChartFont font{"Times New Roman", 14};
    model.title = title;
    model.titleFont = font;
    model.legendShown = true;
    for (ChartAxisSettings* axis : {&model.xAxis, &model.yAxis}) {
        axis->automatic = true;
        axis->gridColour = Rgb{};
        axis->titleFont = font;
    }
    model.xAxis.title = xTitle;
    model.yAxis.title = yTitle;
    model.seriesLineColour.reset();
}

} // namespace kolmar::charts
