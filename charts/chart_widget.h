// SPDX-License-Identifier: GPL-3.0-or-later
// A chart model shown with Qt Charts: line series (two columns per series) or
// bars, the title, legend, axes, fixed scales and colours of the model. A
// left click on the chart is reported; the context menu saves the chart as
// PNG (at screen size or 300 dpi), SVG or PDF.
#pragma once

#include <QRectF>
#include <QWidget>
#include <string>

#include "charts/chart_export.h"
#include "charts/chart_model.h"

QT_BEGIN_NAMESPACE
class QChartView;
class QMenu;
QT_END_NAMESPACE

namespace kolmar::charts {

class ChartWidget : public QWidget {
    Q_OBJECT
public:
    explicit ChartWidget(QWidget* parent = nullptr);

    // Renders the model as it stands (the component's redraw) and shows or
    // hides the widget as the model's visibility says.
    void render(const ChartModel& model);
    QChartView* view() const { return view_; }
    // The title and axes made to fit the widget's size (chart_fit.h).
    void fitToSize();
    // The model last rendered.
    const ChartModel& model() const { return model_; }

    // Saves the chart as shown (its size on the screen, or 900 x 600 when it
    // is not shown) to `path`; false when the file could not be written.
    bool saveImage(const QString& path, ImageFormat format) const;

    // What the proposed file name of "Save chart" begins with: the data
    // file's output base (none: the chart's name alone, in the current folder).
    void setFileNameBase(const std::string& outputBase) { fileNameBase_ = outputBase; }
    // The path that the save dialog proposes for `format`.
    QString suggestedPath(ImageFormat format) const { return suggestedChartPath(fileNameBase_, model_, format); }

    // The context menu with its four save commands (objectNames
    // "actSavePng", "actSavePng300", "actSaveSvg", "actSavePdf").
    QMenu* contextMenu() const { return menu_; }

signals:
    void clicked();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void saveWithDialog(ImageFormat format);

    QChartView* view_ = nullptr;
    QRectF fittedPlot_; // the plot area the axes were last fitted to
    int fitPasses_ = 0; // fittings since the last resize or render (a bound on any see-saw)
    QMenu* menu_ = nullptr;
    ChartModel model_;
    std::string fileNameBase_;
    bool leftPressed_ = false;
};

} // namespace kolmar::charts
