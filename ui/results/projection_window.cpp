// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/results/projection_window.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QThread>
#include <QVBoxLayout>

#include "charts/chart_widget.h"
#include "charts/projection_charts.h"
#include "session/refusals.h"
#include "store/errors.h"
#include "ui/app/store_text.h"
#include "ui/app/window_hub.h"
#include "ui/results/text_table_widget.h"

namespace kolmar::ui {

namespace {

QString q(const std::string& s) { return QString::fromStdString(s); }

// The position is the chart's index k, shared with charts_ and the tab titles in the constructor,
// so these orders must change together. drawCharts swaps the first one for its linear form when
// the log scale is off.
constexpr charts::ProjectionChart kCharts[] = {charts::ProjectionChart::Stages, charts::ProjectionChart::Population,
                                               charts::ProjectionChart::Consumption,
                                               charts::ProjectionChart::Cumulative};

} // namespace

ProjectionWindow::ProjectionWindow(WindowHub& hub) : SecondaryWindow(hub, "Projection", tr("Projection"))
{
    auto* content = new QVBoxLayout;
    start_ = new QLabel;
    start_->setObjectName(QStringLiteral("lblProjectionStart"));
    start_->setWordWrap(true);
    start_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    content->addWidget(start_);

    auto* run = new QHBoxLayout;
    progress_ = new QProgressBar;
    progress_->setObjectName(QStringLiteral("barProjection"));
    progress_->setFormat(tr("Bands: %v of %m sample projections"));
    cancel_ = new QPushButton(tr("Cancel"));
    cancel_->setObjectName(QStringLiteral("cmdCancelProjection"));
    connect(cancel_, &QPushButton::clicked, this, &ProjectionWindow::cancel);
    run->addWidget(progress_, 1);
    run->addWidget(cancel_);
    progress_->hide();
    cancel_->hide();
    content->addLayout(run);

    message_ = new QLabel;
    message_->setObjectName(QStringLiteral("lblProjectionMessage"));
    message_->setWordWrap(true);
    message_->setStyleSheet(QStringLiteral("color: #b00020;"));
    message_->hide();
    content->addWidget(message_);

    figures_ = new QWidget;
    figures_->setObjectName(QStringLiteral("pageProjectionFigures"));
    // The layout attaches itself to figures_ and is owned by it. showResult gets it back through
    // layout() and casts it to QGridLayout, so it must stay a grid.
    new QGridLayout(figures_);
    content->addWidget(figures_);

    tabs_ = new QTabWidget;
    tabs_->setObjectName(QStringLiteral("tabProjection"));
    for (int k = 0; k < session::kProjectionTableCount; ++k) {
        // Each handler captures its own copy of k, so the grid, its menu and its copy command keep
        // referring to the same entry of tables_.
        auto* grid = new CopyingGrid([this, k] { copyTable(k); }, tabs_);
        grid->setObjectName(QStringLiteral("grdProjection%1").arg(k));
        connect(grid, &QWidget::customContextMenuRequested, this, [this, k](const QPoint& at) { showGridMenu(k, at); });
        grids_[static_cast<std::size_t>(k)] = grid;
        tabs_->addTab(grid, QString());
    }
    tabs_->setTabText(0, tr("Every 10 days"));
    tabs_->setTabText(1, tr("By stage"));
    tabs_->setTabText(2, tr("Consumption"));
    // A page of its own for each chart, at the window's size.
    const QString chartTabs[] = {tr("Charts: N_j(t)"), tr("N(t)"), tr("C(t)"), tr("Cumulative C")};
    for (int k = 0; k < kProjectionChartCount; ++k) {
        auto* page = new QWidget(tabs_);
        page->setObjectName(QStringLiteral("pageProjectionChart%1").arg(k));
        auto* layout = new QVBoxLayout(page);
        if (k == 0) {
            log_ = new QCheckBox(tr("N_j(t) on a &log scale"));
            log_->setObjectName(QStringLiteral("chkLogScale"));
            // Checked before the signal is connected, so setting the default does not call
            // drawCharts. Later toggles redraw from the stored result without running the
            // projection again.
            log_->setChecked(true);
            connect(log_, &QCheckBox::toggled, this, &ProjectionWindow::drawCharts);
            layout->addWidget(log_);
        }
        auto* chart = new charts::ChartWidget(page);
        chart->setObjectName(QStringLiteral("chartProjection%1").arg(k));
        chart->setMinimumSize(400, 260);
        charts_[static_cast<std::size_t>(k)] = chart;
        layout->addWidget(chart, 1);
        tabs_->addTab(page, chartTabs[k]);
    }
    tabs_->setEnabled(false);
    content->addWidget(tabs_, 1);

    // The worker reads the hub's store by reference, so the run is stopped and has ended before
    // the user gets back to the main window.
    QPushButton* back = button(tr("Back to the mainform"), QStringLiteral("cmdBack"), [this] {
        cancel();
        waitForEnd();
        backToMain();
    });
    setContentAndButtons(content, {back});
    // Wide enough for the table every 10 days with its bands on a laptop.
    resize(1340, 660);
}

// The worker uses cancelFlag_ and its progress callback uses this window, so both must outlive it;
// destroying a QThread that still runs would also abort the program. The wait handles no events,
// so no finished handler runs on a half-destroyed window.
ProjectionWindow::~ProjectionWindow()
{
    cancel();
    if (thread_)
        thread_->wait();
}

// Returns at once: true means that the worker was started, not that it succeeded. The outcome
// arrives later through finished, which emits ended. While a run is active a second call returns
// false and changes nothing.
bool ProjectionWindow::start(const LifeTable& t, const EggSchedule& eggs,
                             const session::ProjectionAnswers& answers, std::optional<std::uint64_t> seed, int threads)
{
    if (thread_)
        return false;
    table_ = t;
    // Cleared before the new worker exists; a flag left over from the last cancel would otherwise
    // stop this run too.
    cancelFlag_ = false;
    // Calls queued by an earlier run may still arrive after this one starts. They carry their own
    // number and are dropped when it differs from run_.
    const unsigned run = ++run_;
    // Shared by the worker, which writes it, and the window, which reads it after the thread has
    // finished. It therefore needs no lock.
    auto outcome = std::make_shared<Outcome>();
    outcome_ = outcome;
    message_->hide();
    // What the window showed belongs to the answers before.
    result_.reset();
    tables_.clear();
    for (QTableWidget* g : grids_) {
        g->setRowCount(0);
        g->setColumnCount(0);
    }
    // Taking an item out of a layout deletes neither the item nor its widget, so both are deleted
    // here. Without this the old labels would stay under those of the next result.
    if (QLayout* l = figures_->layout())
        while (QLayoutItem* item = l->takeAt(0)) {
            delete item->widget();
            delete item;
        }
    start_->setText(answers.bands > 0 ? tr("Projecting, with the bands...") : tr("Projecting..."));
    progress_->setRange(0, answers.bands > 0 ? answers.bands : 0);
    progress_->setValue(0);
    progress_->setVisible(answers.bands > 0);
    cancel_->setVisible(true);
    cancel_->setEnabled(true);
    tabs_->setEnabled(false);
    tabs_->hide();
    figures_->hide();

    const CohortStore& store = hub().store();
    session::ProjectionRunControl control;
    control.threads = threads;
    control.seed = seed;
    control.cancel = &cancelFlag_;
    // At most one report in flight per whole percent, and the last one.
    auto shown = std::make_shared<std::atomic<int>>(-1);
    // Called during the run, outside the window's thread, so it touches no widget and posts the
    // update instead. With a total of 400, done = 1 gives 0 percent and is posted, 2 and 3 give 0
    // again and are dropped, and 4 gives 1 percent and is posted. The start value -1 lets the
    // first 0 through.
    control.progress = [this, run, shown](int done, int total) {
        // The long long factor keeps the product from overflowing int for large counts. A total of
        // zero counts as complete.
        const int percent = total > 0 ? static_cast<int>(100LL * done / total) : 100;
        // The exchange is atomic, so if several threads reach the same new percentage together,
        // one of them posts it. The last report passes regardless, so that the bar can fill up.
        if (percent == shown->exchange(percent) && done != total)
            return;
        // The run number is compared when the queued call executes, not when it is posted, because
        // a new run may have begun in between.
        QMetaObject::invokeMethod(
            this, [this, run, done, total] { if (run == run_) showProgress(done, total); }, Qt::QueuedConnection);
    };
    // The table, eggs, answers and control are copied into the worker, so the caller's objects may
    // go away. The store is held by reference and must stay alive and unchanged until the thread
    // ends. An exception may not leave the thread's function, so cancellation and errors are
    // recorded in the outcome for finished to show.
    thread_ = QThread::create([&store, t = table_, eggs, answers, control, outcome] {
        try {
            outcome->result = session::runProjection(store, t, eggs, answers, control);
        } catch (const Cancelled&) {
            outcome->cancelled = true;
        } catch (const std::exception& e) {
            outcome->fault = e.what();
        }
    });
    thread_->setParent(this);
    // Connected before the start, so that even a very short run is noticed. With this window as
    // the context object, the handler runs in the window's thread.
    connect(thread_, &QThread::finished, this, [this, run] { finished(run); });
    thread_->start();
    return true;
}

// Raises the flag and returns without waiting; the thread is still there until finished clears
// thread_. Callers that need the run to be over follow it with waitForEnd. Without a run it does
// nothing.
void ProjectionWindow::cancel()
{
    if (thread_) {
        cancelFlag_ = true;
        cancel_->setEnabled(false);
    }
}

// Waits in steps of 20 ms and handles events in between, so the window keeps repainting. Those
// events may deliver finished, which clears thread_ and ends the loop. If a receiver of ended
// starts another run meanwhile, run_ differs and the loop stops instead of waiting for that one
// too.
void ProjectionWindow::waitForEnd()
{
    const unsigned run = run_;
    while (thread_ && run == run_) {
        if (thread_->wait(20)) {
            QCoreApplication::processEvents();
            // The thread's own signal may not have been handled yet, so the cleanup is called
            // directly. If it has already run, the checks at the top of finished make this call do
            // nothing.
            finished(run);
            break;
        }
        QCoreApplication::processEvents();
    }
}

void ProjectionWindow::showProgress(int done, int total)
{
    // A long horizon projects every sample once per span of times.
    progress_->setRange(0, total);
    progress_->setValue(done);
}

void ProjectionWindow::finished(unsigned run)
{
    // Reached both from the thread's signal and from waitForEnd, in either order. The first call
    // clears thread_, so the cleanup and the ended signal happen once per run.
    if (run != run_ || !thread_ || !thread_->isFinished())
        return;
    thread_->wait();
    // Deletion is deferred because this may be running in a handler of the thread's own signal.
    // Clearing thread_ next lets start accept a new run.
    thread_->deleteLater();
    thread_ = nullptr;
    progress_->hide();
    cancel_->hide();
    // Moving it out leaves outcome_ empty, while the local pointer keeps the outcome alive to the
    // end of this function, even if a receiver of ended calls start.
    const std::shared_ptr<Outcome> outcome = std::move(outcome_);
    if (outcome->result) {
        result_ = std::move(outcome->result);
        showResult();
    } else {
        message_->setText(outcome->cancelled ? tr("The projection was cancelled: no file was written.")
                                             : q(outcome->fault));
        message_->show();
        start_->clear();
    }
    // Emitted last, when thread_ is clear and the result or message is in place, so a receiver may
    // read the result or start again at once.
    emit ended();
}

// Gives one line per figure, in the form "label: value (95% band range)", with the bracket left
// out where the figure has no band. Without a result the text is empty.
QString ProjectionWindow::figuresText() const
{
    QStringList lines;
    if (!result_)
        return {};
    for (const session::ProjectionFigure& f : session::projectionFigures(result_->projection.report()))
        lines << q(f.label) + QStringLiteral(": ") + q(f.value) +
                     (f.band.empty() ? QString() : QStringLiteral(" (95% band ") + q(f.band) + QStringLiteral(")"));
    return lines.join(QLatin1Char('\n'));
}

// Needs result_ to be set and the figure grid to be empty; finished sees to the first and start to
// the second.
void ProjectionWindow::showResult()
{
    const CohortStore& s = hub().store();
    const ProjectionReport r = result_->projection.report();
    const std::vector<session::ProjectionFigure> figures = session::projectionFigures(r);
    QString startText = tr("From %1, over %2 days.").arg(q(result_->start), q(generalText(r.horizonDays)));
    if (r.bands)
        startText += tr(" Bands over B = %1 samples of the cohort drawn from the seed %2.")
                         .arg(r.bands->B)
                         .arg(QString::number(static_cast<qulonglong>(*r.seed)));
    else
        startText += tr(" The 95% bands come after the bootstrap of the life table.");
    startText += tr(" The files are written next to the data file.");
    start_->setText(startText);

    auto* figureGrid = static_cast<QGridLayout*>(figures_->layout());
    // The first figure is the day itself. It goes into the heading, which is why the loop below
    // starts at 1; the list must not be empty.
    const QString day = q(figures.front().value);
    figureGrid->addWidget(new QLabel(tr("<b>At day %1</b>").arg(day)), 0, 0);
    figureGrid->addWidget(new QLabel(tr("<b>Value</b>")), 0, 1);
    if (r.bands)
        figureGrid->addWidget(new QLabel(tr("<b>95% band</b>")), 0, 2);
    // Heading labels fill grid row 0, so the figure's index serves as its row and as the number in
    // its object name: figure 1 stands in row 1 as lblProjectionFigure1.
    for (std::size_t k = 1; k < figures.size(); ++k) {
        const session::ProjectionFigure& f = figures[k];
        const int row = static_cast<int>(k);
        figureGrid->addWidget(new QLabel(q(f.label)), row, 0);
        auto* value = new QLabel(q(f.value));
        value->setObjectName(QStringLiteral("lblProjectionFigure%1").arg(row));
        value->setToolTip(q(f.full));
        value->setTextInteractionFlags(Qt::TextSelectableByMouse);
        figureGrid->addWidget(value, row, 1);
        if (r.bands) {
            auto* band = new QLabel(q(f.band));
            band->setToolTip(q(f.bandFull));
            band->setTextInteractionFlags(Qt::TextSelectableByMouse);
            figureGrid->addWidget(band, row, 2);
        }
    }
    // Column 3 holds nothing and takes up the spare width, which keeps the labels, values and
    // bands together on the left.
    figureGrid->setColumnStretch(3, 1);

    // Each table comes in two forms: shown fills the grid, while full supplies the tooltips, the
    // copied text and the CSV file. Cells are matched by position, so both forms need the same
    // layout.
    tables_ = session::projectionTables(s, r);
    for (int k = 0; k < session::kProjectionTableCount; ++k) {
        const session::ProjectionTable& t = tables_[static_cast<std::size_t>(k)];
        QTableWidget* g = grid(k);
        fillHeadingGrid(g, t.shown);
        for (int row = 1; row < t.full.rows(); ++row)
            for (int col = 0; col < t.full.cols(); ++col)
                if (QTableWidgetItem* item = g->item(row, col))
                    item->setToolTip(q(t.full.at(row, col)));
    }
    figures_->show();
    tabs_->setEnabled(true);
    tabs_->show();
    drawCharts();
}

// Called by showResult and by the log scale box. The box can be toggled while there is no result,
// hence the early return.
void ProjectionWindow::drawCharts()
{
    if (!result_)
        return;
    const CohortStore& s = hub().store();
    const ProjectionReport r = result_->projection.report();
    const std::vector<std::string> names = projectionStageNames(s);
    for (int k = 0; k < kProjectionChartCount; ++k) {
        charts::ChartModel model;
        charts::ProjectionChart which = kCharts[k];
        if (which == charts::ProjectionChart::Stages && !log_->isChecked())
            which = charts::ProjectionChart::StagesLinear;
        charts::drawProjectionChart(model, r, names, which);
        chart(k)->setFileNameBase(s.OutputBase);
        chart(k)->render(model);
    }
}

QString ProjectionWindow::tableText(int k) const
{
    // start empties tables_, so from then until a new result arrives there is nothing to index and
    // the text is empty.
    if (tables_.empty())
        return {};
    return storeText(tabSeparated(tables_[static_cast<std::size_t>(k)].full));
}

void ProjectionWindow::copyTable(int k)
{
    QApplication::clipboard()->setText(tableText(k));
}

bool ProjectionWindow::saveTableCsv(int k, const QString& path) const
{
    // The ui:: prefix picks the free function, which the member of the same name hides. Without
    // tables the result is false and no file is touched.
    return !tables_.empty() && ui::saveTableCsv(tables_[static_cast<std::size_t>(k)].full, path);
}

void ProjectionWindow::showGridMenu(int k, const QPoint& at)
{
    showTableMenu(grid(k), at, [this, k] { copyTable(k); }, [this, k] { askAndSaveTableCsv(k); });
}

void ProjectionWindow::askAndSaveTableCsv(int k)
{
    if (tables_.empty())
        return;
    // With the base "run" and a caption that becomes "stages", the suggested name is
    // "run_Projection_stages.csv".
    const QString suggested = QString::fromStdString(hub().store().OutputBase) + QStringLiteral("_Projection_") +
                              QString::fromStdString(captionFileName(tables_[static_cast<std::size_t>(k)].caption)) +
                              QStringLiteral(".csv");
    askAndSaveCsv(this, tr("Save table as CSV"), suggested, [this, k](const QString& path) { return saveTableCsv(k, path); });
}

// Closing follows the same order as the Back button: ask the run to stop, wait until it has ended,
// then let the base class handle the event.
void ProjectionWindow::closeEvent(QCloseEvent* event)
{
    cancel();
    waitForEnd();
    SecondaryWindow::closeEvent(event);
}

} // namespace kolmar::ui
