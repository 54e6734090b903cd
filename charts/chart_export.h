// SPDX-License-Identifier: GPL-3.0-or-later
// A chart saved as an image file for papers and slides: PNG at a given pixel
// size or at 300 dpi, SVG, or PDF. The chart is drawn offscreen from its
// model; the file is written whole under a temporary name beside the final
// one and renamed over it, so a failed save leaves no file behind.
#pragma once

#include <QSize>
#include <QString>

#include "charts/chart_model.h"

namespace kolmar::charts {

enum class ImageFormat {
    Png,      // `size` pixels
    Png300,   // `size` taken at 96 dpi, drawn at 300 dpi
    Svg,      // vector, `size` as its view box
    Pdf,      // vector, one page of `size` at 96 dpi
};

// The chart size of an export when no window gives one.
inline constexpr QSize kDefaultChartSize{900, 600};

// Writes the chart of `model` to `path`. A QApplication must exist. Returns
// false, leaving no file, when the file could not be written.
bool exportChart(const ChartModel& model, const QString& path, ImageFormat format, QSize size = kDefaultChartSize);

// Whether the chart of `model`, laid out for an export at `size` (axes
// fitted as on the screen), draws every text whole.
bool exportedChartWhole(const ChartModel& model, QSize size = kDefaultChartSize);

// The file name suffix of a format: ".png", ".svg" or ".pdf".
QString imageSuffix(ImageFormat format);

// The file name that "Save chart" proposes: the data file's output base (its
// path without the extension), "_", the chart's title up to its first line
// break as a file name ("Stage net predation rate" gives
// "Stage_net_predation_rate") and the format's suffix:
// "/data/mite_Stage_net_predation_rate.png". Without a base, the chart's
// name alone.
QString suggestedChartPath(const std::string& outputBase, const ChartModel& model, ImageFormat format);

} // namespace kolmar::charts
