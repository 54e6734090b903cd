// SPDX-License-Identifier: GPL-3.0-or-later
#include "charts/chart_fit.h"

#include "charts/chart_render.h"

#include <QAbstractAxis>
#include <QChart>
#include <QFontMetricsF>
#include <QGraphicsSimpleTextItem>
#include <QGraphicsTextItem>
#include <QStringList>
#include <QValueAxis>
#include <cmath>

namespace kolmar::charts {

namespace {

constexpr const char* kBaseTitleSize = "kolmarBaseTitleSize";
constexpr const char* kBaseTickCount = "kolmarBaseTickCount";
constexpr const char* kBaseTickInterval = "kolmarBaseTickInterval";
constexpr int kLeastTitleSize = 7;

// The widest of the axis's labels at its ends (the others lie between).
qreal widestLabel(const QValueAxis* axis, const QFontMetricsF& m)
{
    const QByteArray format = axis->labelFormat().toLatin1();
    qreal widest = 0;
    for (const double v : {axis->min(), axis->max(), (axis->min() + axis->max()) / 2})
        widest = std::max(widest, m.horizontalAdvance(QString::asprintf(format.constData(), v)));
    return widest;
}

// The most labels an axis of `length` pixels shows whole.
int labelsWithRoom(const QValueAxis* axis, bool vertical, qreal length)
{
    const QFontMetricsF m(axis->labelsFont());
    // Qt Charts gives each label its share of the axis less a padding on each side.
    const qreal need = vertical ? m.height() + 10 : widestLabel(axis, m) + 14;
    return std::max(2, static_cast<int>(std::floor(length / need)));
}

bool fitTicks(QValueAxis* axis, bool vertical, qreal length)
{
    const int room = labelsWithRoom(axis, vertical, length);
    if (axis->tickType() == QValueAxis::TicksDynamic && !axis->property(kBaseTickCount).isValid()) {
        if (!axis->property(kBaseTickInterval).isValid())
            axis->setProperty(kBaseTickInterval, axis->tickInterval());
        const double base = axis->property(kBaseTickInterval).toDouble();
        const double range = axis->max() - axis->min();
        double interval = base;
        for (const double k : {1.0, 2.0, 5.0, 10.0, 20.0, 50.0, 100.0}) {
            interval = base * k;
            if (base <= 0 || std::floor(range / interval + 1e-9) + 1 <= room)
                break;
        }
        if (interval == axis->tickInterval())
            return false;
        axis->setTickInterval(interval);
        return true;
    }
    if (!axis->property(kBaseTickCount).isValid())
        axis->setProperty(kBaseTickCount, axis->tickCount());
    const int base = axis->property(kBaseTickCount).toInt();
    if (room >= base) {
        // Room for all: the model's ticks.
        if (axis->tickType() == QValueAxis::TicksFixed && axis->tickCount() == base)
            return false;
        axis->setTickType(QValueAxis::TicksFixed);
        axis->setTickCount(base);
        return true;
    }
    // Fewer: every k-th of the model's ticks when k divides its steps,
    // else ticks at a nice interval from the axis's start.
    for (int t = room; t >= 3; --t)
        if ((base - 1) % (t - 1) == 0) {
            if (axis->tickType() == QValueAxis::TicksFixed && axis->tickCount() == t)
                return false;
            axis->setTickType(QValueAxis::TicksFixed);
            axis->setTickCount(t);
            return true;
        }
    const double range = axis->max() - axis->min();
    const double raw = range / std::max(1, room - 1);
    const double magnitude = std::pow(10.0, std::floor(std::log10(raw)));
    double interval = 10 * magnitude;
    for (const double step : {1.0, 2.0, 5.0})
        if (raw <= step * magnitude) {
            interval = step * magnitude;
            break;
        }
    if (axis->tickType() == QValueAxis::TicksDynamic && axis->tickInterval() == interval)
        return false;
    axis->setTickAnchor(axis->min());
    axis->setTickInterval(interval);
    axis->setTickType(QValueAxis::TicksDynamic);
    return true;
}

bool fitTitle(QAbstractAxis* axis, qreal length)
{
    if (axis->titleText().isEmpty())
        return false;
    QFont font = axis->titleFont();
    if (!axis->property(kBaseTitleSize).isValid())
        axis->setProperty(kBaseTitleSize, font.pointSizeF());
    const qreal base = axis->property(kBaseTitleSize).toReal();
    qreal size = base;
    font.setPointSizeF(size);
    while (size > kLeastTitleSize && QFontMetricsF(font).horizontalAdvance(axis->titleText()) > length - 6) {
        size -= 1;
        font.setPointSizeF(size);
    }
    if (font.pointSizeF() == axis->titleFont().pointSizeF())
        return false;
    axis->setTitleFont(font);
    return true;
}

// Every item drawn within the chart, at any depth.
QList<QGraphicsItem*> allItems(const QGraphicsItem* top)
{
    QList<QGraphicsItem*> out;
    for (QGraphicsItem* child : top->childItems()) {
        out << child;
        out << allItems(child);
    }
    return out;
}

} // namespace

bool fitAxesToPlot(QChart* chart)
{
    const QRectF plot = chart->plotArea();
    if (plot.width() <= 1 || plot.height() <= 1)
        return false;
    bool changed = false;
    for (QAbstractAxis* axis : chart->axes()) {
        const bool vertical = axis->orientation() == Qt::Vertical;
        const qreal length = vertical ? plot.height() : plot.width();
        changed = fitTitle(axis, length) || changed;
        if (auto* v = qobject_cast<QValueAxis*>(axis))
            changed = fitTicks(v, vertical, length) || changed;
    }
    return changed;
}

bool anyTextElided(const QChart* chart, bool withTitle)
{
    const QString title = chart->property(kPlainTitleProperty).toString();
    for (const QGraphicsItem* item : allItems(chart)) {
        QString text;
        if (const auto* rich = dynamic_cast<const QGraphicsTextItem*>(item))
            text = rich->toPlainText();
        else if (const auto* simple = dynamic_cast<const QGraphicsSimpleTextItem*>(item))
            text = simple->text();
        // The title's item: its text begins as the title does.
        if (!withTitle && !title.isEmpty() && text.size() > 3 && title.startsWith(text.left(text.size() - 3)))
            continue;
        if (item->isVisible() && (text.endsWith(QLatin1String("...")) || text.contains(QChar(0x2026))))
            return true;
    }
    return false;
}

QString titleForHeight(const QString& title, const QFont& font, qreal width, qreal height, bool& shortened)
{
    shortened = false;
    const QFontMetricsF metrics(font);
    QStringList lines;
    for (const QString& paragraph : title.split(QLatin1Char('\n'))) {
        const QStringList wrapped = wrapTitle(paragraph, font, width).split(QLatin1Char('\n'));
        if (!lines.isEmpty() && height > 0 && (lines.size() + wrapped.size()) * metrics.lineSpacing() > height / 5) {
            shortened = true;
            break;
        }
        lines << wrapped;
    }
    return lines.join(QLatin1Char('\n'));
}

} // namespace kolmar::charts
