// SPDX-License-Identifier: GPL-3.0-or-later
#include "charts/chart_render.h"

#include "charts/chart_fit.h"

#include <QAreaSeries>
#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QFontDatabase>
#include <QGraphicsLayout>
#include <QFontMetricsF>
#include <QLegend>
#include <QLineSeries>
#include <QPen>
#include <QSet>
#include <QValueAxis>

#include <algorithm>
#include <iterator>
#include <cmath>

namespace kolmar::charts {

namespace {

// Builds a new Qt chart from a model. buildChart() sets the title font first, because
// rewrapTitle() measures with it, then passes the table to addBars() or addLines() and ends with
// the legend. Both table paths find the data range with dataExtent(), make their value axes with
// valueAxis(), and apply colours and axis styles once series and axes are in the chart, whose
// theme would otherwise overwrite them. Series, bar sets and axes pass into the chart's ownership;
// the chart itself belongs to the caller of buildChart().
QColor toColour(const Rgb& c)
{
    return QColor(c.r, c.g, c.b);
}

// Line colours of the series that the model does not colour: distinct on
// white for up to 13 stage columns (12 stages and the males).
const QColor kSeriesColours[] = {
    QColor(31, 119, 180), QColor(255, 127, 14), QColor(44, 160, 44),  QColor(214, 39, 40),  QColor(148, 103, 189),
    QColor(140, 86, 75),  QColor(227, 119, 194), QColor(127, 127, 127), QColor(188, 189, 34), QColor(23, 190, 207),
    QColor(0, 0, 128),    QColor(0, 0, 0),      QColor(0, 100, 0),
};

QString qs(const std::string& s)
{
    return QString::fromStdString(s);
}

// A tick interval of 1, 2 or 5 times a power of ten giving about `ticks` steps.
double niceInterval(double range, int ticks)
{
    // For a range of 1.1 and 6 ticks, raw is about 0.183 and magnitude 0.1; a step of 0.1 is too
    // small, so the result is 0.2. A raw step above 5 magnitudes takes the next power of ten. The
    // logarithm needs a range above zero, which valueAxis() checks before it calls.
    const double raw = range / ticks;
    const double magnitude = std::pow(10.0, std::floor(std::log10(raw)));
    for (const double step : {1.0, 2.0, 5.0})
        if (raw <= step * magnitude)
            return step * magnitude;
    return 10 * magnitude;
}

// The values of the columns col, col + 2, ... (the x or the y columns of an XY table).
void dataExtent(const ChartModel& model, int firstColumn, int step, double& lo, double& hi)
{
    // Starting both ends at 0 keeps zero inside the range: data from 3 to 8 give 0 to 8, and an
    // empty table gives 0 to 0.
    lo = 0;
    hi = 0;
    for (int c = firstColumn; c <= model.columnCount(); c += step)
        for (int r = 1; r <= model.rowCount(); ++r)
            if (const auto v = model.cell(r, c); v && std::isfinite(*v)) {
                lo = std::min(lo, *v);
                hi = std::max(hi, *v);
            }
}

QValueAxis* valueAxis(const ChartAxisSettings& settings, double dataLo, double dataHi)
{
    auto* axis = new QValueAxis;
    // A fixed scale without a positive maximum falls through to the scale taken from the data.
    if (!settings.automatic && settings.maximum > 0) {
        axis->setRange(0, settings.maximum);
        if (settings.divisions > 0) {
            // Ticks count both ends, so 11 divisions of 0 to 1.1 need 12 ticks, 0.1 apart.
            axis->setTickCount(settings.divisions + 1);
        } else {
            axis->setTickType(QValueAxis::TicksDynamic);
            axis->setTickAnchor(0);
            axis->setTickInterval(niceInterval(settings.maximum, 6));
        }
    } else {
        // The range must not be empty: data that are all zero, or no data, get 0 to 1.
        if (dataHi <= dataLo)
            dataHi = dataLo + 1;
        axis->setRange(dataLo, dataHi);
        axis->applyNiceNumbers();
    }
    // The limits are read back from the axis, since applyNiceNumbers() may have widened them past
    // the data.
    axis->setLabelFormat(plainLabelFormat(axis->min(), axis->max()));
    return axis;
}

void styleAxis(QAbstractAxis* axis, const ChartAxisSettings& settings)
{
    axis->setVisible(true);
    axis->setGridLineVisible(true);
    QPen grid = axis->gridLinePen();
    grid.setStyle(Qt::SolidLine);
    if (settings.gridColour)
        grid.setColor(toColour(*settings.gridColour));
    axis->setGridLinePen(grid);
    axis->setTitleText(qs(settings.title));
    axis->setTitleVisible(!settings.title.empty());
    // The axis's own title font is the base, so an empty name or a size of 0 leaves that part of
    // it unchanged.
    axis->setTitleFont(chartFont(settings.titleFont, axis->titleFont()));
}

// Category names must differ for the axis to keep them all: a repeated
// label gets invisible zero-width spaces.
QStringList uniqueCategories(const ChartModel& model)
{
    QStringList categories;
    QSet<QString> seen;
    for (int r = 1; r <= model.rowCount(); ++r) {
        QString label = qs(model.rowLabel(r));
        // A loop, not a single test: a label met three times stays bare, then gets one space, then
        // two.
        while (seen.contains(label))
            label += QChar(0x200B);
        seen.insert(label);
        categories << label;
    }
    return categories;
}

void addBars(QChart* chart, const ChartModel& model)
{
    auto* set = new QBarSet(qs(model.columnLabel(1)));
    for (int r = 1; r <= model.rowCount(); ++r) {
        // A cell without a finite value becomes a bar of height 0 instead of being left out,
        // because bars match the categories by position and a missing one would shift those after
        // it.
        const double v = model.cell(r, 1).value_or(0);
        set->append(std::isfinite(v) ? v : 0);
    }
    auto* series = new QBarSeries;
    series->append(set);
    chart->addSeries(series);
    // Colours after the chart's theme has dressed the series.
    if (model.seriesFillColour)
        set->setColor(toColour(*model.seriesFillColour));
    if (model.seriesEdgeColour)
        set->setBorderColor(toColour(*model.seriesEdgeColour));

    auto* x = new QBarCategoryAxis;
    const QStringList categories = uniqueCategories(model);
    x->append(categories);

    double lo = 0, hi = 0;
    dataExtent(model, 1, 1, lo, hi);
    QValueAxis* y = valueAxis(model.yAxis, lo, hi);
    chart->addAxis(x, Qt::AlignBottom);
    chart->addAxis(y, Qt::AlignLeft);
    styleAxis(x, model.xAxis);
    styleAxis(y, model.yAxis);
    if (categories.size() > 12) {
        // Many classes: upright labels, shown whole.
        x->setLabelsAngle(-90);
        x->setTruncateLabels(false);
    }
    // A series can be attached only to an axis when both are already in the same chart.
    series->attachAxis(x);
    series->attachAxis(y);
}

void addLines(QChart* chart, const ChartModel& model)
{
    const auto onRight = [&model](int k) {
        return model.rightAxis &&
               std::find(model.rightAxisSeries.begin(), model.rightAxisSeries.end(), k) != model.rightAxisSeries.end();
    };
    double xLo = 0, xHi = 0, yLo = 0, yHi = 0;
    dataExtent(model, 1, 2, xLo, xHi);
    if (model.rightAxis) {
        // The left axis spans the series drawn against it only.
        bool any = false;
        for (int k = 1; 2 * k <= model.columnCount(); ++k) {
            if (onRight(k))
                continue;
            double lo = 0, hi = 0;
            dataExtent(model, 2 * k, model.columnCount() + 1, lo, hi);
            yLo = any ? std::min(yLo, lo) : lo;
            yHi = any ? std::max(yHi, hi) : hi;
            any = true;
        }
    } else {
        dataExtent(model, 2, 2, yLo, yHi);
    }
    QValueAxis* x = valueAxis(model.xAxis, xLo, xHi);
    QValueAxis* y = valueAxis(model.yAxis, yLo, yHi);
    chart->addAxis(x, Qt::AlignBottom);
    chart->addAxis(y, Qt::AlignLeft);
    QValueAxis* right = nullptr;
    if (model.rightAxis) {
        double lo = 0, hi = 0;
        for (const int k : model.rightAxisSeries)
            if (2 * k <= model.columnCount()) {
                double a = 0, b = 0;
                dataExtent(model, 2 * k, model.columnCount() + 1, a, b);
                lo = std::min(lo, a);
                hi = std::max(hi, b);
            }
        right = valueAxis(*model.rightAxis, lo, hi);
        chart->addAxis(right, Qt::AlignRight);
    }
    // Styles after the chart's theme has dressed the axes.
    styleAxis(x, model.xAxis);
    styleAxis(y, model.yAxis);
    if (right) {
        styleAxis(right, *model.rightAxis);
        right->setGridLineVisible(false);
    }

    auto pointsOf = [&model](int k) {
        QList<QPointF> points;
        for (int r = 1; r <= model.rowCount(); ++r) {
            const auto px = model.cell(r, 2 * k - 1);
            const auto py = model.cell(r, 2 * k);
            // A value that is not a number (a division by zero upstream) leaves a gap.
            if (px && py && std::isfinite(*px) && std::isfinite(*py))
                points.append(QPointF(*px, *py));
        }
        return points;
    };
    if (const auto& band = model.shadedBand) {
        auto* upper = new QLineSeries;
        auto* lower = new QLineSeries;
        upper->replace(pointsOf(band->second));
        lower->replace(pointsOf(band->first));
        auto* area = new QAreaSeries(upper, lower);
        upper->setParent(area);
        lower->setParent(area);
        area->setName(qs(band->name));
        QColor fill = kSeriesColours[0];
        fill.setAlpha(60);
        area->setBrush(fill);
        area->setPen(Qt::NoPen);
        chart->addSeries(area);
        area->attachAxis(x);
        area->attachAxis(y);
    }

    for (int k = 1; 2 * k <= model.columnCount(); ++k) {
        auto* series = new QLineSeries;
        std::string name = model.columnLabel(2 * k - 1);
        if (name.empty())
            name = model.columnLabel(2 * k);
        series->setName(qs(name));
        series->replace(pointsOf(k));
        chart->addSeries(series);
        QPen pen = series->pen();
        pen.setWidthF(2);
        pen.setColor(kSeriesColours[(k - 1) % std::size(kSeriesColours)]);
        if (k == 1 && model.seriesLineColour)
            pen.setColor(toColour(*model.seriesLineColour));
        series->setPen(pen);
        series->attachAxis(x);
        series->attachAxis(onRight(k) && right ? right : y);
    }
}

} // namespace

QString plainLabelFormat(double lo, double hi)
{
    // Four significant digits as before, but never fewer than the whole
    // digits of the largest label: 20000 stays 20000, never 2e+04.
    const double largest = std::max(std::fabs(lo), std::fabs(hi));
    // For 20000 the loop counts 1e4 and stops at 1e5, giving %.5g, while 9999 keeps %.4g. The
    // limit of 15 digits is what a double surely holds, and it also ends the loop for an infinite
    // value.
    int digits = 4;
    for (double ten = 1e4; ten <= largest && digits < 15; ten *= 10)
        ++digits;
    return QStringLiteral("%.%1g").arg(digits);
}

QFont chartFont(const ChartFont& font, const QFont& base)
{
    QFont f = base;
    if (!font.name.empty()) {
        const QString family = qs(font.name);
        const bool serif = family.contains(QStringLiteral("Times"), Qt::CaseInsensitive) ||
                           family.contains(QStringLiteral("Serif"), Qt::CaseInsensitive);
        f.setFamily(family);
        // A family the machine lacks is matched by kind, so a serif title stays serif.
        f.setStyleHint(serif ? QFont::Serif : QFont::SansSerif);
        // Qt tries the families in this order, so the wanted name stays first and the others step
        // in by kind.
        if (!QFontDatabase::hasFamily(family))
            f.setFamilies({family, serif ? QStringLiteral("Liberation Serif") : QStringLiteral("Liberation Sans"),
                           serif ? QStringLiteral("DejaVu Serif") : QStringLiteral("DejaVu Sans")});
    }
    if (font.size > 0)
        f.setPointSize(font.size);
    return f;
}

QString wrapTitle(const QString& title, const QFont& font, qreal width)
{
    const QFontMetricsF metrics(font);
    QStringList out;
    for (const QString& paragraph : title.split(QLatin1Char('\n'))) {
        // Words with the spaces before them, kept as they are written.
        QString line;
        // Each pass takes the spaces at this position and the word after them, so it moves on by
        // at least one character and the loop ends.
        qsizetype at = 0;
        while (at < paragraph.size()) {
            qsizetype wordStart = at;
            while (wordStart < paragraph.size() && paragraph[wordStart] == QLatin1Char(' '))
                ++wordStart;
            qsizetype wordEnd = wordStart;
            while (wordEnd < paragraph.size() && paragraph[wordEnd] != QLatin1Char(' '))
                ++wordEnd;
            const QString spaces = paragraph.mid(at, wordStart - at);
            const QString word = paragraph.mid(wordStart, wordEnd - wordStart);
            at = wordEnd;
            const QString candidate = line + spaces + word;
            // A word moves down only when the line already holds something, so a word wider than
            // the width stands alone on its line and overflows. The spaces before a moved word are
            // dropped. Trailing spaces come with an empty word and stay on the line, and a width
            // of 0 or less turns wrapping off.
            if (!line.isEmpty() && !word.isEmpty() && width > 0 && metrics.horizontalAdvance(candidate) > width) {
                out << line;
                line = word;
            } else {
                line = candidate;
            }
        }
        // Also reached for an empty paragraph, so blank lines in the title survive.
        out << line;
    }
    return out.join(QLatin1Char('\n'));
}

bool rewrapTitle(QChart* chart, const ChartModel& model, qreal width, qreal height)
{
    const QString plain = qs(model.title);
    chart->setProperty(kPlainTitleProperty, plain);
    bool shortened = false;
    // The title has the chart's width less its margins and a little room.
    qreal left = 0, top = 0, right = 0, bottom = 0;
    if (chart->layout())
        chart->layout()->getContentsMargins(&left, &top, &right, &bottom);
    const qreal room = width - chart->margins().left() - chart->margins().right() - left - right - 8;
    const qreal wrapWidth = std::min(width * 0.9, room);
    // The model's size, smaller (down to 9 points) while the whole title
    // would not have room; only then are paragraphs left out.
    QFont font = chart->titleFont();
    if (!chart->property(kBaseTitleSizeProperty).isValid())
        chart->setProperty(kBaseTitleSizeProperty, font.pointSizeF());
    font.setPointSizeF(chart->property(kBaseTitleSizeProperty).toReal());
    // In a chart of known height a paragraph may also be set smaller (down
    // to 11 points) to stay on one line, leaving the plot its height.
    const qsizetype paragraphs = plain.count(QLatin1Char('\n')) + 1;
    QString text;
    for (;;) {
        text = titleForHeight(plain, font, wrapWidth, height, shortened);
        const qsizetype lines = text.count(QLatin1Char('\n')) + 1;
        const bool roomy = !shortened && (height <= 0 || lines * QFontMetricsF(font).lineSpacing() <= height / 5);
        const bool oneLineEach = height <= 0 || lines <= paragraphs || font.pointSizeF() <= 11;
        if ((roomy && oneLineEach) || font.pointSizeF() <= 9)
            break;
        font.setPointSizeF(font.pointSizeF() - 1);
    }
    if (font != chart->titleFont())
        chart->setTitleFont(font);
    // A title of several lines is shown as a centred paragraph of rich text;
    // one line stays plain text.
    if (text.contains(QLatin1Char('\n')))
        chart->setTitle(QStringLiteral("<p align=\"center\">%1</p>")
                            .arg(text.toHtmlEscaped()
                                     .replace(QStringLiteral("  "), QStringLiteral(" &nbsp;"))
                                     .replace(QLatin1Char('\n'), QStringLiteral("<br>"))));
    else
        chart->setTitle(text);
    return shortened;
}

QChart* buildChart(const ChartModel& model, qreal width)
{
    auto* chart = new QChart;
    chart->setBackgroundRoundness(0);
    chart->setTitleFont(chartFont(model.titleFont, chart->titleFont()));
    rewrapTitle(chart, model, width);
    if (model.chartType() == ChartType::Bar2D)
        addBars(chart, model);
    else
        addLines(chart, model);
    QLegend* legend = chart->legend();
    legend->setVisible(model.legendShown);
    legend->setAlignment(Qt::AlignRight);
    if (model.legendFontSize > 0) {
        QFont f = legend->font();
        f.setPointSize(model.legendFontSize);
        legend->setFont(f);
    }
    return chart;
}

} // namespace kolmar::charts
