// SPDX-License-Identifier: GPL-3.0-or-later
#include "charts/chart_export.h"

#include "session/views.h"

#include <QChart>
#include <QCoreApplication>
#include <QGraphicsScene>
#include <QImage>
#include <QLegend>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>
#include <QSvgGenerator>

#include <memory>

#include "charts/chart_fit.h"
#include "charts/chart_render.h"

namespace kolmar::charts {

namespace {

constexpr double kScreenDpi = 96;
constexpr double kPrintDpi = 300;

int dotsPerMeter(double dpi)
{
    return static_cast<int>(dpi / 0.0254 + 0.5);
}

// Draws the chart laid out at `size` onto an open painter, scaled to `target`.
class OffscreenChart {
public:
    OffscreenChart(const ChartModel& model, QSize size) : size_(size)
    {
        chart_ = buildChart(model, size.width());
        rewrapTitle(chart_, model, size.width(), size.height());
        scene_.addItem(chart_);
        chart_->setGeometry(QRectF(QPointF(0, 0), QSizeF(size)));
        scene_.setSceneRect(QRectF(QPointF(0, 0), QSizeF(size)));
        // The chart lays out its axes and series on posted layout requests;
        // then its axes are fitted to that size as on the screen, until the
        // layout rests.
        settle();
        for (int round = 0; round < 6; ++round) {
            bool changed = fitAxesToPlot(chart_);
            if (anyTextElided(chart_, false) && chart_->legend()->alignment() == Qt::AlignRight) {
                chart_->legend()->setAlignment(Qt::AlignBottom);
                changed = true;
            }
            if (!changed)
                break;
            settle();
        }
    }

    // Whether every text of the chart is drawn whole.
    bool whole() const { return !anyTextElided(chart_); }

    void paint(QPainter& painter, const QRectF& target)
    {
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::TextAntialiasing);
        scene_.render(&painter, target, QRectF(QPointF(0, 0), QSizeF(size_)), Qt::IgnoreAspectRatio);
    }

private:
    static void settle()
    {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }

    QSize size_;
    QGraphicsScene scene_;
    QChart* chart_ = nullptr; // owned by the scene
};

bool writePng(OffscreenChart& chart, QIODevice& out, QSize size, double dpi)
{
    const double scale = dpi / kScreenDpi;
    QImage image(QSize(qRound(size.width() * scale), qRound(size.height() * scale)), QImage::Format_ARGB32);
    image.fill(Qt::white);
    image.setDotsPerMeterX(dotsPerMeter(dpi));
    image.setDotsPerMeterY(dotsPerMeter(dpi));
    {
        QPainter painter(&image);
        chart.paint(painter, QRectF(QPointF(0, 0), QSizeF(image.size())));
    }
    return image.save(&out, "PNG");
}

bool writeSvg(OffscreenChart& chart, QIODevice& out, QSize size, const QString& title)
{
    QSvgGenerator svg;
    svg.setOutputDevice(&out);
    svg.setSize(size);
    svg.setViewBox(QRect(QPoint(0, 0), size));
    svg.setResolution(static_cast<int>(kScreenDpi));
    svg.setTitle(title);
    QPainter painter;
    if (!painter.begin(&svg))
        return false;
    chart.paint(painter, QRectF(QPointF(0, 0), QSizeF(size)));
    return painter.end();
}

bool writePdf(OffscreenChart& chart, QIODevice& out, QSize size, const QString& title)
{
    QPdfWriter pdf(&out);
    pdf.setTitle(title);
    pdf.setCreator(QStringLiteral("Kolmar"));
    pdf.setResolution(static_cast<int>(kScreenDpi));
    const QSizeF points(size.width() * 72.0 / kScreenDpi, size.height() * 72.0 / kScreenDpi);
    pdf.setPageSize(QPageSize(points, QPageSize::Point, QString(), QPageSize::ExactMatch));
    pdf.setPageMargins(QMarginsF(0, 0, 0, 0));
    QPainter painter;
    if (!painter.begin(&pdf))
        return false;
    const QRect page = painter.viewport();
    chart.paint(painter, QRectF(page));
    return painter.end();
}

} // namespace

bool exportedChartWhole(const ChartModel& model, QSize size)
{
    OffscreenChart chart(model, size);
    return chart.whole();
}

QString imageSuffix(ImageFormat format)
{
    switch (format) {
    case ImageFormat::Svg: return QStringLiteral(".svg");
    case ImageFormat::Pdf: return QStringLiteral(".pdf");
    default: return QStringLiteral(".png");
    }
}

QString suggestedChartPath(const std::string& outputBase, const ChartModel& model, ImageFormat format)
{
    std::string name = captionFileName(model.title.substr(0, model.title.find_first_of("\r\n")));
    if (name.empty())
        name = "chart";
    const std::string base = outputBase.empty() ? name : outputBase + "_" + name;
    return QString::fromStdString(base) + imageSuffix(format);
}

bool exportChart(const ChartModel& model, const QString& path, ImageFormat format, QSize size)
{
    if (size.isEmpty())
        size = kDefaultChartSize;
    // QSaveFile writes beside the final name and renames over it on commit;
    // a file that is not committed is removed.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    OffscreenChart chart(model, size);
    const QString title = QString::fromStdString(model.title).replace(QLatin1Char('\n'), QLatin1Char(' '));
    bool ok = false;
    switch (format) {
    case ImageFormat::Png: ok = writePng(chart, file, size, kScreenDpi); break;
    case ImageFormat::Png300: ok = writePng(chart, file, size, kPrintDpi); break;
    case ImageFormat::Svg: ok = writeSvg(chart, file, size, title); break;
    case ImageFormat::Pdf: ok = writePdf(chart, file, size, title); break;
    }
    if (!ok || file.error() != QFileDevice::NoError) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

} // namespace kolmar::charts
