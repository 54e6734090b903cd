// SPDX-License-Identifier: GPL-3.0-or-later
// A chart model turned into a Qt Charts chart: XY line series from column
// pairs or one set of bars over the row labels, the title (its line break
// kept, long lines word-wrapped), the legend at the right, value axes fixed
// 0..maximum or scaled to the data, solid grid lines and the axis titles.
// Shared by the chart widget and the image export.
#pragma once

#include <QFont>
#include <QString>

#include "charts/chart_model.h"

QT_BEGIN_NAMESPACE
class QChart;
QT_END_NAMESPACE

namespace kolmar::charts {

// The font of a chart setting: the named family, or the machine's family of
// the same kind (serif for the Times families, sans serif otherwise) when it
// is missing; size 0 keeps the default size.
QFont chartFont(const ChartFont& font, const QFont& base = QFont());

// The title broken into lines no wider than `width` pixels in `font`; line
// breaks already in the text are kept.
QString wrapTitle(const QString& title, const QFont& font, qreal width);

// The printf form of a value axis's labels from lo to hi: plain numbers
// with at least four significant digits, never an exponent for large values.
QString plainLabelFormat(double lo, double hi);

// A new chart showing the model; the title is wrapped for `width` pixels.
QChart* buildChart(const ChartModel& model, qreal width);

// Wraps the chart's title again for a new width (the model's title text);
// for a chart `height` pixels high (0: any) set smaller, down to 9 points,
// until it has room, and then only the paragraphs that have room
// (titleForHeight); true when some were left out. A title of several
// lines is set as rich text; the chart keeps the model's plain title in the
// property kPlainTitleProperty.
bool rewrapTitle(QChart* chart, const ChartModel& model, qreal width, qreal height = 0);

inline constexpr const char* kPlainTitleProperty = "plainTitle";
// The title's size as the model sets it (the shown one may be smaller).
inline constexpr const char* kBaseTitleSizeProperty = "baseTitleSize";

} // namespace kolmar::charts
