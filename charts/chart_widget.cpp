// SPDX-License-Identifier: GPL-3.0-or-later
#include "charts/chart_widget.h"

#include <QChart>
#include <QChartView>
#include <QFileDialog>
#include <QMenu>
#include <QMessageBox>
#include <QLegend>
#include <QMouseEvent>
#include <QVBoxLayout>

#include "charts/chart_fit.h"
#include "charts/chart_render.h"

namespace kolmar::charts {

namespace {

// One entry of the save menu. The constructor builds the actions from these rows, and
// saveWithDialog searches them again for the file filter; text and filter are kept untranslated
// here and pass through tr() where they are used.
struct SaveCommand {
    ImageFormat format;
    const char* text;
    const char* objectName;
    const char* filter;
};

const SaveCommand kSaveCommands[] = {
    {ImageFormat::Png, "Save as PNG...", "actSavePng", "PNG image (*.png)"},
    {ImageFormat::Png300, "Save as PNG at 300 dpi...", "actSavePng300", "PNG image (*.png)"},
    {ImageFormat::Svg, "Save as SVG...", "actSaveSvg", "SVG drawing (*.svg)"},
    {ImageFormat::Pdf, "Save as PDF...", "actSavePdf", "PDF document (*.pdf)"},
};

} // namespace

ChartWidget::ChartWidget(QWidget* parent) : QWidget(parent), view_(new QChartView(this)), menu_(new QMenu(this))
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(view_);
    view_->setRenderHint(QPainter::Antialiasing);
    // A graphics view receives its mouse events on the viewport, so the filter has to sit there
    // and not on view_ itself; eventFilter compares against the same object.
    view_->viewport()->installEventFilter(this);
    view_->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(view_, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& pos) { menu_->popup(view_->viewport()->mapToGlobal(pos)); });
    for (const SaveCommand& c : kSaveCommands) {
        QAction* action = menu_->addAction(tr(c.text));
        action->setObjectName(QString::fromLatin1(c.objectName));
        // Copied into the lambda by value, since the lambda outlives the loop variable.
        const ImageFormat format = c.format;
        connect(action, &QAction::triggered, this, [this, format] { saveWithDialog(format); });
    }
}

void ChartWidget::render(const ChartModel& model)
{
    model_ = model;
    // setChart hands the previous chart back to the caller, so it is deleted here, but only after
    // the view has let go of it. Its plotAreaChanged connection goes with it.
    QChart* old = view_->chart();
    QChart* chart = buildChart(model_, width());
    view_->setChart(chart);
    delete old;
    fitToSize();
    // Each new layout of the plot: the axes fitted again. Fitting the same
    // plot area again changes nothing, so the layouts come to rest.
    connect(chart, &QChart::plotAreaChanged, this, [this](const QRectF& plot) {
        QChart* shown = view_->chart();
        if (!shown || plot == fittedPlot_ || fitPasses_ >= 12)
            return;
        // Stored before the axes are fitted: if the fitting itself reports the same plot area
        // again, the nested call returns at the test above instead of fitting without end.
        fittedPlot_ = plot;
        ++fitPasses_;
        fitAxesToPlot(shown);
        // Still cut: the legend goes below, leaving the axes the width.
        if (anyTextElided(shown, false) && shown->legend()->alignment() == Qt::AlignRight)
            shown->legend()->setAlignment(Qt::AlignBottom);
    });
    setVisible(model_.visible);
}

// The file is drawn from model_, not from the chart on the screen; the view only supplies the
// size.
bool ChartWidget::saveImage(const QString& path, ImageFormat format) const
{
    // A chart not on the screen has no size of its own yet.
    const QSize size = view_->isVisible() ? view_->size() : kDefaultChartSize;
    return exportChart(model_, path, format, size);
}

void ChartWidget::saveWithDialog(ImageFormat format)
{
    QString filter;
    for (const SaveCommand& c : kSaveCommands)
        if (c.format == format)
            filter = tr(c.filter);
    QString path = QFileDialog::getSaveFileName(this, tr("Save chart"), suggestedPath(format), filter);
    if (path.isEmpty())
        return;
    // The dialog may return a name typed without a suffix, so it is added here; a suffix in
    // capitals counts as present.
    const QString suffix = imageSuffix(format);
    if (!path.endsWith(suffix, Qt::CaseInsensitive))
        path += suffix;
    if (!saveImage(path, format))
        QMessageBox::warning(this, tr("Save chart"), tr("The chart could not be saved as %1.").arg(path));
}

bool ChartWidget::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == view_->viewport()) {
        if (event->type() == QEvent::MouseButtonPress) {
            // A press of another button clears the flag: left down, right down, left up is not
            // reported as a click.
            leftPressed_ = static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton;
        } else if (event->type() == QEvent::MouseButtonRelease) {
            auto* mouse = static_cast<QMouseEvent*>(event);
            const bool click = leftPressed_ && mouse->button() == Qt::LeftButton &&
                               view_->viewport()->rect().contains(mouse->position().toPoint());
            leftPressed_ = false;
            if (click)
                emit clicked();
        }
    }
    // The event is passed on in every case, so the view still handles the presses that are counted
    // here.
    return QWidget::eventFilter(watched, event);
}

void ChartWidget::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    fitToSize();
}

// Called after each render and each resize. It clears the memory of earlier fittings first, which
// gives the plot-area handler in render() a new allowance of twelve passes for the new size.
void ChartWidget::fitToSize()
{
    QChart* chart = view_->chart();
    if (!chart)
        return;
    fittedPlot_ = QRectF();
    fitPasses_ = 0;
    // The handler may have moved the legend to the bottom at a narrower width; each fit starts
    // again from the right, so a widened chart gets its usual layout back.
    chart->legend()->setAlignment(Qt::AlignRight);
    const bool shortened = rewrapTitle(chart, model_, width(), height());
    // A title that had to be shortened is whole in the tooltip.
    view_->setToolTip(shortened ? chart->property(kPlainTitleProperty).toString() : QString());
    fitAxesToPlot(chart);
}

} // namespace kolmar::charts
