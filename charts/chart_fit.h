// SPDX-License-Identifier: GPL-3.0-or-later
// A chart shown whole at the size it has on the screen: Qt Charts cuts a text
// that has no room to "...". Each value axis keeps as many of its ticks as
// its labels have room for (every other, every fifth... of the model's, so
// the labels stay on the same nice numbers); an axis title too long for its
// axis is set in a smaller size, down to 7 points; a title of several
// paragraphs too tall for the chart keeps the paragraphs that fit and gives
// the whole title in the chart's tooltip; a chart too narrow for its axes
// beside a legend at the right has the legend below. The saved images, drawn at their
// own size, are not touched.
#pragma once

#include <QFont>
#include <QString>

QT_BEGIN_NAMESPACE
class QChart;
QT_END_NAMESPACE

namespace kolmar::charts {

// Fits the chart's axes to its plot area; true when anything changed.
bool fitAxesToPlot(QChart* chart);

// Whether the chart draws a text cut to "..." as it stands (its title
// among them, or only its axes and legend).
bool anyTextElided(const QChart* chart, bool withTitle = true);

// The title (paragraphs split at its line breaks) wrapped for `width` pixels
// in `font` for a chart `height` pixels high: whole, or its first paragraphs
// when the whole would take more than a fifth of the height (0: no limit).
// `shortened` says whether paragraphs were left out.
QString titleForHeight(const QString& title, const QFont& font, qreal width, qreal height, bool& shortened);

} // namespace kolmar::charts
