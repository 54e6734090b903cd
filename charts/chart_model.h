// SPDX-License-Identifier: GPL-3.0-or-later
// The chart component's table and settings, as the drawing routines set them:
// chart type, the data table (1-based rows and columns, column and row
// labels), title, legend, the two axes and the colours of series 1. A drawing
// sets only what it needs; every other setting keeps the value of the drawing
// before. Plain C++: the routines and their tests need no window system.
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace kolmar::charts {

struct Rgb {
    int r = 0, g = 0, b = 0;
    bool operator==(const Rgb&) const = default;
};

enum class ChartType { XYLine, Bar2D };

struct ChartFont {
    std::string name;
    int size = 0;
    bool operator==(const ChartFont&) const = default;
};

struct ChartAxisSettings {
    bool automatic = true;    // value scale automatic, or fixed 0..maximum
    double maximum = 0;
    int divisions = 0;        // number of major divisions of a fixed scale (0: not set yet)
    std::string title;
    ChartFont titleFont;
    std::optional<Rgb> gridColour;
};

class ChartModel {
public:
    // 1. chart type; 2. counts (clears the cells); 3. labels; 4. cells ...
    void setChartType(ChartType t) { type_ = t; }
    ChartType chartType() const { return type_; }

    void setColumnCount(int columns);
    void setRowCount(int rows);
    int columnCount() const { return columns_; }
    int rowCount() const { return rows_; }

    void setColumnLabel(int column, const std::string& label);
    void setRowLabel(int row, const std::string& label);
    std::string columnLabel(int column) const;
    std::string rowLabel(int row) const;

    void setCell(int row, int column, double value);
    // The value of a cell that was set since the counts last changed.
    std::optional<double> cell(int row, int column) const;

    // The whole table at once from (row label, value) pairs: one column, a
    // row per pair, each row labelled and its column 1 set.
    void setTable(const std::vector<std::pair<std::string, double>>& rows);

    // The title may hold a line break; a long line is word-wrapped when shown.
    std::string title;
    ChartFont titleFont;
    bool legendShown = false;  // always at the right
    int legendFontSize = 0;    // 0: the renderer's default
    ChartAxisSettings xAxis, yAxis;
    // A second value axis at the right (fixed 0..maximum when not
    // automatic) and the series (1-based) drawn against it; none: one axis.
    std::optional<ChartAxisSettings> rightAxis;
    std::vector<int> rightAxisSeries;
    // Series 1: the line of an XY chart; the fill and edge of its bars.
    std::optional<Rgb> seriesLineColour;
    std::optional<Rgb> seriesFillColour, seriesEdgeColour;
    // An XY chart's band: the area between series `first` and `second`
    // (1-based, the same x values) shaded under the lines, named in the legend.
    struct Band {
        int first = 0, second = 0;
        std::string name;
    };
    std::optional<Band> shadedBand;
    bool visible = false;

private:
    void resize();

    ChartType type_ = ChartType::XYLine;
    int columns_ = 0, rows_ = 0;
    std::vector<std::string> columnLabels_, rowLabels_;
    std::vector<std::optional<double>> cells_;
};

// The frame of the life table's and the projection's line charts: the title
// and the axis titles in Times New Roman 14, automatic axes with black grid
// lines, the legend shown and each series in its own colour.
void setLineChartFrame(ChartModel& model, const char* xTitle, const char* title, const char* yTitle);

} // namespace kolmar::charts
