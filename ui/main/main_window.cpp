// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/main/main_window.h"

#include <cstdlib>
#include <filesystem>

#include <QApplication>
#include <QCloseEvent>
#include <QDesktopServices>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QScrollArea>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>
#include <chrono>

#include "charts/chart_widget.h"
#include "input/open_data_file.h"
#include "bootstrap/life_table_analysis.h"
#include "consumption/basic_run.h"
#include "population/fecundity_file.h"
#include "population/life_table_views.h"
#include "predation/finite_predation_rate.h"
#include "store/errors.h"
#include "tools/precision_change.h"
#include "tools/stage_grouping.h"
#include "tools/time_unit_split.h"
#include "ui/app/about_dialog.h"
#include "ui/app/bootstrap_runner.h"
#include "ui/app/click_label.h"
#include "ui/app/manual_location.h"
#include "ui/app/qt_dialogs.h"
#include "ui/app/window_hub.h"
#include "ui/app/window_placement.h"
#include "ui/compare/compare_window.h"
#include "ui/main/bootstrap_status_panel.h"
#include "ui/main/new_analysis_action.h"
#include "ui/main/chart_commands.h"
#include "ui/main/graph_frame.h"
#include "ui/main/prey_quiz_window.h"
#include "ui/main/quotations.h"
#include "ui/main/step_dialogs.h"
#include "ui/results/life_table_window.h"

namespace kolmar::ui {

namespace {

QString q(const std::string& s)
{
    return QString::fromStdString(s);
}

// A scroll area whose page takes all the room there is and scrolls only
// below the page's least size (wrapped labels do not make it taller).
class PageScrollArea : public QScrollArea {
protected:
    void resizeEvent(QResizeEvent* event) override
    {
        QScrollArea::resizeEvent(event);
        if (QWidget* page = widget())
            page->resize(viewport()->size().expandedTo(page->minimumSizeHint()));
    }
};

} // namespace

MainWindow::MainWindow(CohortStore& store, Dialogs& dialogs, WindowHub& hub, QWidget* parent)
    : QWidget(parent), store_(store), dialogs_(dialogs), bootDialogs_(dialogs), hub_(hub),
      random_(static_cast<unsigned>(std::chrono::system_clock::now().time_since_epoch().count()))
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Age-stage, two-sex consumption Analysis - Kolmar " KOLMAR_VERSION));
    setAcceptDrops(true);
    hub_.setMainWindow(this);
    sinceStart_.start();
    store_.TimeUnit = 1;
    uniform_ = [this] { return std::uniform_real_distribution<double>(0.0, 1.0)(random_); };
    openFile_ = [](const QString& path) { return QDesktopServices::openUrl(QUrl::fromLocalFile(path)); };

    status_ = new BootstrapStatusPanel(this);
    headline_ = new HeadlinePanel;
    connect(headline_->lifeTableButton(), &QAbstractButton::clicked, this,
            [this] { hub_.open(WindowId::LifeTable, this); });
    graph_ = new GraphFrame(*status_);
    // The frames stand on one page that scrolls when the screen is smaller
    // than they need, so that no command is ever out of reach.
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("mainPage"));
    auto* left = new QVBoxLayout;
    left->setSpacing(4);
    left->addWidget(buildTitleGroup());
    left->addWidget(buildStepFrame());
    left->addWidget(headline_);
    left->addStretch();
    auto* right = new QVBoxLayout;
    right->setSpacing(4);
    right->addWidget(graph_, 1);
    right->addWidget(buildFiguresFrame());
    right->addWidget(buildAuthorFrame());
    auto* columns = new QHBoxLayout(page);
    columns->setContentsMargins(6, 6, 6, 6);
    columns->addLayout(left, 0);
    columns->addLayout(right, 1);
    auto* scroll = new PageScrollArea;
    scroll->setObjectName(QStringLiteral("mainScroll"));
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidget(page);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(scroll);
    auto* newAnalysis = new NewAnalysisAction(*this, *newAnalysis_);
    connect(newAnalysis, &NewAnalysisAction::triggered, this, &MainWindow::newAnalysisRequested);
    connect(newAnalysis, &NewAnalysisAction::quitTriggered, this, &MainWindow::quit);

    quiz_ = new PreyQuizWindow(hub_, this);

    // Start: the picture and the greeting shown, a random quotation.
    introductionPanel()->setText(QStringLiteral("\n") + q(introductionText()) + QStringLiteral("\n\n\n") + randomQuote());
    quote_->setText(randomQuote());
    showIntroductionPanel(false);

    timer_ = new QTimer(this);
    timer_->setInterval(500);
    connect(timer_, &QTimer::timeout, this, &MainWindow::timerTick);
    timer_->start();

    connect(graph_, &GraphFrame::pictureClicked, this, &MainWindow::hidePicture);
    connect(graph_, &GraphFrame::noteRequested, this, [this] { hub_.open(WindowId::Note, this); });
    connect(graph_, &GraphFrame::curveChartClicked, this, &MainWindow::chartClicked);

    runner_ = new BootstrapRunner(bootDialogs_, this);
    connect(runner_, &BootstrapRunner::started, this, &MainWindow::bootstrapStarted);
    connect(runner_, &BootstrapRunner::progress, this, &MainWindow::bootstrapProgress);
    connect(runner_, &BootstrapRunner::filesWritten, this, &MainWindow::bootstrapFilesWritten);
    connect(runner_, &BootstrapRunner::ended, this, &MainWindow::bootstrapFinished);
    connect(status_, &BootstrapStatusPanel::cancelClicked, this, &MainWindow::cancelBootstrap);

    connect(&hub_, &WindowHub::introductionTextRequested, this, [this](const QString& text, int size) {
        QLabel* intro = introductionPanel();
        QFont f = intro->font();
        f.setPointSize(size);
        intro->setFont(f);
        intro->setText(text);
        // The analysis is over: the closing words stand in front of the charts.
        if (graph_->page() != GraphPage::BootstrapMessage)
            graph_->showPage(GraphPage::Introduction);
        pictureShown_ = false;
    });
    connect(&hub_, &WindowHub::openDataFileDisableRequested, this, [this] {
        state_.bootResultsClosed();
        applyState();
    });
    // Whatever ends the program passes here first.
    connect(&hub_, &WindowHub::programEndRequested, this, &MainWindow::shutDown);
    connect(qApp, &QCoreApplication::aboutToQuit, this, &MainWindow::shutDown);
    applyState();
    // The screen's free area (a frame aside), up to what the page and its
    // chart use well: every label, tick and title of the chart has room.
    const QRect area = availableArea(this);
    resize(openingSize(page->sizeHint() + QSize(0, layout->menuBar() ? layout->menuBar()->sizeHint().height() : 0),
                       area.size()));
}

QSize MainWindow::openingSize(const QSize& wanted, const QSize& area)
{
    const QSize room = area - QSize(16, 48);
    return wanted.expandedTo(kRoomyOpening).boundedTo(room).expandedTo(QSize(640, 480));
}

MainWindow::~MainWindow()
{
    shutDown();
}

// ---- State shown -----------------------------------------------------------

void MainWindow::applyState()
{
    for (auto it = buttons_.begin(); it != buttons_.end(); ++it) {
        it.value()->setEnabled(state_.available(it.key()));
        it.value()->setVisible(state_.visible(it.key()));
    }
    headline_->box(Headline::Qp)->setEnabled(state_.enabled(Command::QpBox));
    headline_->box(Headline::Pc)->setEnabled(state_.enabled(Command::PcBox));
}

QLineEdit* MainWindow::resultBox(const QString& name) const
{
    return headline_->findChild<QLineEdit*>(name);
}

charts::ChartWidget* MainWindow::curveChart() const
{
    return graph_->curveChart();
}

charts::ChartWidget* MainWindow::frequencyChart() const
{
    return graph_->frequencyChart();
}

QLabel* MainWindow::greetingLabel() const
{
    return graph_->greeting();
}

QLabel* MainWindow::introductionPanel() const
{
    return graph_->introduction();
}

QLabel* MainWindow::bootMessageLabel() const
{
    return status_->message();
}

void MainWindow::showHeadline()
{
    // In the order of headlineValues.
    const Headline order[] = {Headline::C0, Headline::MeanEffectivePredation, Headline::CohortSize,
                              Headline::EffectivePredators, Headline::FemaleAdults, Headline::MaleAdults};
    const auto values = headlineValues(store_);
    for (std::size_t i = 0; i < std::size(order); ++i)
        headline_->set(order[i], q(values[i].value));
    headline_->showTypeError(store_.TypeCountMismatch);
}

// ---- Errors and the end of the program ------------------------------------

void MainWindow::reportProgramEnds(const std::string& title, const std::string& text, const std::string& detail)
{
    if (!shutDown_)
        dialogs_.detailedMessageBox(text, detail, Buttons::OK, title);
    endProgram();
}

void MainWindow::endProgram()
{
    shutDown();
    hub_.endProgram();
}

void MainWindow::shutDown()
{
    if (shutDown_)
        return;
    shutDown_ = true;
    timer_->stop();
    endRuns();
}

void MainWindow::endRuns()
{
    runner_->finish();
    if (auto* compare = qobject_cast<CompareWindow*>(hub_.existing(WindowId::Compare)))
        compare->finish();
    store_.Flow.close();
}

bool MainWindow::guarded(const std::function<void()>& command)
{
    try {
        command();
        return true;
    } catch (const ProgramEnds& e) {
        reportProgramEnds(e.title(), e.text(), e.where());
    } catch (const Cancelled&) {
    } catch (const OutputError& e) {
        dialogs_.messageBox(e.what(), Buttons::OK, "File not written");
    } catch (const InputFileError& e) {
        dialogs_.messageBox(e.what(), Buttons::OK, "File not read");
    }
    return false;
}

// ---- Commands ----------------------------------------------------------------

void MainWindow::openDataFile(const QString& droppedPath)
{
    if (!state_.available(Command::OpenDataFile))
        return;
    DroppedFileDialogs dialogs(dialogs_, droppedPath.toStdString());
    OpenDataFileResult result;
    if (!guarded([&] { result = kolmar::openDataFile(store_, dialogs); }))
        return;
    switch (result.outcome) {
    case OpenOutcome::ReportOpened:
        headline_->set(Headline::DataFile, q(store_.DataFilePath));
        state_.dataFileOpened();
        applyState();
        break;
    case OpenOutcome::SampleWritten:
        // The data file of the specific sample is written: the program ends.
        endProgram();
        break;
    case OpenOutcome::Cancelled:
    case OpenOutcome::SampleCancelled:
        if (!store_.DataFilePath.empty())
            headline_->set(Headline::DataFile, q(store_.DataFilePath));
        break;
    }
}

void MainWindow::basicRun()
{
    if (!state_.available(Command::BasicRun))
        return;
    const bool computed = !store_.BasicRunDone;
    if (!guarded([&] { BasicRun(store_); }))
        return;
    if (computed) {
        state_.basicRunCompleted(true);
        applyState();
        buttons_[Command::Sxj]->setFocus();
        // The first chart, at random: the stage net predation rates or c(x,j).
        const float r = static_cast<float>(uniform_());
        if (r <= 0.5f) {
            drawChart(charts::CurveChart::StageNet);
            store_.FirstChart = 2;
        } else {
            drawChart(charts::CurveChart::Cxj);
            store_.FirstChart = 1;
        }
        showHeadline();
    }
    state_.basicRunCompleted(false);
    applyState();
    quiz_->showBelow(this);
}

void MainWindow::finitePredationRate(bool variant10a)
{
    if (!state_.available(variant10a ? Command::Step3a : Command::Step3))
        return;
    std::optional<FinitePredationRate> result;
    if (!guarded([&] { result = variant10a ? runStep3a(store_, dialogs_) : runStep3(store_, dialogs_); }))
        return;
    if (!result)
        return;
    // ψ, ω and ln ω stay in sight after the step's message box.
    headline_->showPredationRates(store_);
    state_.finitePredationRateDone();
    applyState();
}

void MainWindow::lifeTable()
{
    if (!state_.available(Command::LifeTable))
        return;
    const std::string path = dialogs_.openFileOfKind(kOpenFecundityTitle, kFecundityFilter);
    if (path.empty())
        return;
    LifeTableAnalysisOptions options;
    options.fecundityFile = path;
    std::optional<LifeTableAnalysis> analysis;
    const bool ran = guarded([&] {
        try {
            analysis = runLifeTableAnalysis(store_, options, dialogs_);
        } catch (const ProgramEnds& e) {
            if (e.title() != kFecundityErrorTitle)
                throw;
            // A fault of the fecundity file is found before anything is read
            // into the cohort or written: the file can be corrected and
            // chosen again, and the program goes on.
            dialogs_.detailedMessageBox(e.text(), e.where(), Buttons::OK, e.title());
        }
    });
    if (!ran || !analysis)
        return;
    fecundityFile_ = path;
    if (analysis->predation)
        headline_->showPredationRates(store_);
    state_.lifeTableDone(analysis->predation.has_value());
    applyState();
    std::string text;
    const std::vector<LifeTableHeadline> values = lifeTableHeadline(analysis->table);
    for (const LifeTableHeadline& h : values)
        text += h.label + ": " + h.value + "\n";
    headline_->showLifeTable(values);
    hub_.setLifeTable(analysis->table);
    text += "The life table's report and files are written next to the data file.";
    dialogs_.messageBox(text, Buttons::OK, kLifeTableTitle);
}

void MainWindow::drawChart(charts::CurveChart which)
{
    const auto focus = charts::drawCurveChart(curveModel_, store_, which, charts::ChartPlace::Main);
    curveChart()->setFileNameBase(store_.OutputBase);
    curveChart()->render(curveModel_);
    if (curveModel_.visible)
        graph_->showPage(GraphPage::CurveChart);
    if (focus) {
        const Command next = commandOfChart(*focus).value_or(Command::Sxj);
        if (QAbstractButton* b = buttons_.value(next))
            b->setFocus();
    }
}

void MainWindow::chartClicked()
{
    if (!store_.BasicRunDone || bootstrapRunning())
        return;
    drawChart(charts::advanceChartCycle(store_));
}

void MainWindow::group()
{
    if (state_.available(Command::Group))
        guarded([&] { cmdGroup_Click(store_, dialogs_); });
}

void MainWindow::changePrecision()
{
    if (state_.available(Command::ChangePrecision))
        guarded([&] { WriteDataFileofDiffDecimals(store_, dialogs_); });
}

void MainWindow::splitTimeUnit()
{
    if (state_.available(Command::OneTtoXt))
        guarded([&] { cmd1TtoXt_Click(store_, dialogs_); });
}

void MainWindow::pairedTest()
{
    dialogs_.messageBox("Please use TAVERIN to run paired bootstrap test.", Buttons::OK, "Paired bootstrap test");
}

void MainWindow::quit()
{
    // "Quit" ends every run and closes the files, then the dedication
    // window's button ends the program.
    endRuns();
    hub_.open(WindowId::Dedication, this);
}

void MainWindow::openManual()
{
    const std::string program = QApplication::applicationDirPath().toStdString();
    const std::filesystem::path sources = developerSourceFolder(program);
    if (const auto index = manualIndex(program, sources))
        if (openFile_(QString::fromStdString(index->string())))
            return;
    // No HTML manual (a build from source): the README, and how the manual is made.
    const auto readme = readmeFile(program, sources);
    dialogs_.messageBox(std::string(kManualBuildHint) + (readme ? "\nThe README is opened instead." : ""), Buttons::OK,
                        "Manual");
    if (readme)
        openFile_(QString::fromStdString(readme->string()));
}

void MainWindow::showAbout()
{
    auto* about = new AboutDialog(this);
    about->setAttribute(Qt::WA_DeleteOnClose);
    about->open();
}

// ---- The bootstrap -----------------------------------------------------------

void MainWindow::startBootstrap()
{
    if (!state_.available(Command::Bootstrap) || runner_->running() || shutDown_)
        return;
    bootEnd_ = BootstrapEnd{};
    state_.setBusy(true);
    applyState();
    if (state_.lifeTableSamples() && !store_.BootDone) {
        startLifeTableBootstrap();
        return;
    }
    std::optional<BootstrapOptions> options;
    if (store_.BootDone)
        bootEnd_.outcome = BootstrapOutcome::AlreadyDone;
    else
        options = askBootstrapOptions(store_, dialogs_);
    if (!options) {
        bootstrapFinished();
        return;
    }
    startBootstrapWork([this, options = *options](Dialogs& dialogs, const BootstrapControl& control) {
        return runBootstrap(store_, options, dialogs, control).outcome;
    });
}

void MainWindow::startBootstrapWork(std::function<BootstrapOutcome(Dialogs&, const BootstrapControl&)> work)
{
    runner_->start(
        [this, work = std::move(work)](Dialogs& dialogs, const BootstrapControl& control) {
            try {
                bootEnd_.outcome = work(dialogs, control);
            } catch (const ProgramEnds& e) {
                bootEnd_.programEnds = true;
                bootEnd_.title = e.title();
                bootEnd_.text = e.text();
                bootEnd_.where = e.where();
            }
        },
        bootThreads_, bootSeed_);
}

void MainWindow::startLifeTableBootstrap()
{
    // After the life table Kolmar draws the samples itself: the same
    // individuals for the life table and the consumption, each sample the
    // whole cohort; asked are the detailed results and B, as for own samples.
    const std::optional<LifeTableBootstrapOptions> boot = askLifeTableBootstrapOptions(bootDialogs_);
    if (!boot) {
        bootstrapFinished();
        return;
    }
    LifeTableAnalysisOptions options;
    options.fecundityFile = fecundityFile_;
    options.bootstrap = *boot;
    startBootstrapWork([this, options](Dialogs& dialogs, const BootstrapControl& control) {
        LifeTableAnalysis a = runLifeTableAnalysis(store_, options, dialogs, control);
        bootEnd_.lifeTable = std::move(a.table);
        bootEnd_.intervals = std::move(a.intervals);
        return a.bootstrap ? a.bootstrap->outcome : BootstrapOutcome::NotRun;
    });
}

void MainWindow::bootstrapStarted(const BootstrapStart& start)
{
    // The questions are answered: the steps before close, the display of
    // the run opens.
    state_.bootstrapAnswered();
    state_.bootstrapReplicatesStarted();
    if (start.sameSamples) {
        state_.bootstrapFile11Chosen();
        headline_->set(Headline::Qp, q(start.qpText));
        headline_->set(Headline::Pc, q(start.pcText));
    } else {
        state_.bootstrapOwnSamples();
    }
    applyState();
    // The message first: the bar and Cancel then lay out the message's page,
    // not the curve chart that it hides.
    graph_->showPage(GraphPage::BootstrapMessage);
    status_->showStarted(start.B, start.sameSamples);
}

void MainWindow::bootstrapProgress(const BootstrapProgress& p)
{
    status_->showProgress(p);
    emit bootstrapProgressShown();
}

void MainWindow::bootstrapFilesWritten()
{
    status_->showFilesWritten();
    // The page first: the chart is then built at the size it is shown at,
    // and laid out once.
    graph_->showPage(GraphPage::FrequencyChart);
    charts::drawFrequencyChart(frequencyModel_, store_);
    frequencyModel_.visible = true;
    frequencyChart()->setFileNameBase(store_.OutputBase);
    frequencyChart()->render(frequencyModel_);
    state_.bootstrapFilesWritten();
    applyState();
}

void MainWindow::bootstrapFinished()
{
    const BootstrapEnd end = std::move(bootEnd_);
    bootEnd_ = BootstrapEnd{};
    const bool completed = end.outcome == BootstrapOutcome::Completed;
    // The life-table window shows the bootstrap's SEs and intervals.
    if (completed && end.lifeTable)
        hub_.setLifeTable(*end.lifeTable, end.intervals);
    if (end.outcome == BootstrapOutcome::Cancelled)
        status_->showCancelled();
    else
        status_->showEnded();
    // A run that wrote nothing leaves the window as it was before it.
    if (!completed && graph_->page() == GraphPage::BootstrapMessage && curveModel_.visible)
        graph_->showPage(GraphPage::CurveChart);
    state_.bootstrapEnded(completed, completed || end.outcome == BootstrapOutcome::NoFile11);
    applyState();
    if (end.programEnds)
        reportProgramEnds(end.title, end.text, end.where);
    else if (!runner_->failure().empty() && !shutDown_)
        dialogs_.messageBox(runner_->failure(), Buttons::OK, "Bootstrap");
    emit bootstrapEnded();
}

void MainWindow::cancelBootstrap()
{
    if (runner_->running()) {
        runner_->cancel();
        status_->showCancelling();
    }
}

bool MainWindow::bootstrapRunning() const
{
    return runner_->running();
}

void MainWindow::waitForBootstrap()
{
    runner_->wait();
}

// ---- Window events -----------------------------------------------------------

void MainWindow::closeEvent(QCloseEvent* event)
{
    // Closing by the frame ends the program at once.
    event->accept();
    endProgram();
}

void MainWindow::dragEnterEvent(QDragEnterEvent* event)
{
    const QMimeData* mime = event->mimeData();
    if (state_.available(Command::OpenDataFile) && mime->hasUrls() && mime->urls().size() == 1 &&
        mime->urls().first().isLocalFile())
        event->acceptProposedAction();
}

void MainWindow::dropEvent(QDropEvent* event)
{
    const QString path = event->mimeData()->urls().first().toLocalFile();
    event->acceptProposedAction();
    // Step 1 runs after the drop has ended, with its questions.
    QTimer::singleShot(0, this, [this, path] { openDataFile(path); });
}

} // namespace kolmar::ui
