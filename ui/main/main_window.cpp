// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/main/main_window.h"

#include <cstdlib>
#include <filesystem>

#include <QApplication>
#include <QCloseEvent>
#include <QDesktopServices>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QTimer>
#include <QUrl>
#include <chrono>

#include "charts/chart_widget.h"
#include "store/errors.h"
#include "ui/app/about_dialog.h"
#include "ui/app/click_label.h"
#include "ui/app/manual_location.h"
#include "ui/app/qt_dialogs.h"
#include "ui/app/window_hub.h"
#include "ui/app/window_placement.h"
#include "ui/compare/compare_window.h"
#include "ui/main/bootstrap_job.h"
#include "ui/main/bootstrap_status_panel.h"
#include "ui/main/chart_commands.h"
#include "ui/main/graph_frame.h"
#include "ui/main/new_analysis_action.h"
#include "ui/main/prey_quiz_window.h"
#include "ui/main/quotations.h"
#include "ui/main/step_dialogs.h"

namespace kolmar::ui {

namespace {

QString q(const std::string& s)
{
    return QString::fromStdString(s);
}

} // namespace

MainWindow::MainWindow(CohortStore& store, Dialogs& dialogs, WindowHub& hub, QWidget* parent)
    : QWidget(parent), store_(store), dialogs_(dialogs), bootDialogs_(dialogs), hub_(hub), session_(store),
      state_(session_.steps()),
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
    buttons_[Command::Projection] = headline_->projectionButton();
    connect(headline_->projectionButton(), &QAbstractButton::clicked, this, &MainWindow::projection);
    graph_ = new GraphFrame(*status_);
    QWidget* page = buildPage();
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

    job_ = new BootstrapJob(store_, bootDialogs_, state_, {*headline_, *graph_, *status_, curveModel_}, this);
    connect(job_, &BootstrapJob::stateChanged, this, &MainWindow::applyState);
    connect(job_, &BootstrapJob::progressShown, this, &MainWindow::bootstrapProgressShown);
    connect(job_, &BootstrapJob::programEnds, this, &MainWindow::reportProgramEnds);
    connect(job_, &BootstrapJob::ended, this, &MainWindow::showLifeTableBootstrap);
    connect(job_, &BootstrapJob::ended, this, &MainWindow::bootstrapEnded);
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
    const QLayout* frame = layout();
    resize(openingSize(page->sizeHint() + QSize(0, frame->menuBar() ? frame->menuBar()->sizeHint().height() : 0),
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

void MainWindow::showHeadline(const std::vector<HeadlineValue>& values)
{
    // In the order of headlineValues.
    const Headline order[] = {Headline::C0, Headline::MeanEffectivePredation, Headline::CohortSize,
                              Headline::EffectivePredators, Headline::FemaleAdults, Headline::MaleAdults};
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

void MainWindow::closeAnalysis()
{
    session_.closeAnalysis();
}

void MainWindow::endRuns()
{
    job_->finish();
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
    if (!guarded([&] { result = session_.openDataFile(dialogs); }))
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
    session::BasicRunShown shown;
    if (!guarded([&] { shown = session_.basicRun(); }))
        return;
    if (shown.computed) {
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
        showHeadline(shown.headline);
    }
    state_.basicRunCompleted(false);
    applyState();
    quiz_->showBelow(this);
}

void MainWindow::finitePredationRate(bool variant10a)
{
    if (!state_.available(variant10a ? Command::Step3a : Command::Step3))
        return;
    std::optional<session::StepShown> result;
    if (!guarded([&] { result = session_.step(variant10a ? SasdVariant::File10A : SasdVariant::File10, dialogs_); }))
        return;
    if (!result)
        return;
    // ψ, ω and ln ω stay in sight after the step's message box.
    headline_->showPredationRates(store_);
    // ψ is now the companion file's: the projection waits for the life table again.
    state_.finitePredationRateDone();
    applyState();
}

void MainWindow::lifeTable()
{
    if (!state_.available(Command::LifeTable))
        return;
    LifeTableAnalysisOptions options;
    options.fecundityFile = dialogs_.openFileOfKind(kOpenFecundityTitle, kFecundityFilter);
    if (options.fecundityFile.empty())
        return;
    session::LifeTableShown shown;
    if (!guarded([&] { shown = session_.lifeTable(options, dialogs_); }))
        return;
    if (!shown.analysis) {
        // The fecundity file can be corrected and chosen again.
        dialogs_.detailedMessageBox(shown.faultText, shown.faultWhere, Buttons::OK, shown.faultTitle);
        return;
    }
    if (shown.texts)
        headline_->showPredationRates(store_);
    state_.lifeTableDone();
    applyState();
    std::string text;
    for (const LifeTableHeadline& h : shown.headline)
        text += h.label + ": " + h.value + "\n";
    headline_->showLifeTable(shown.headline);
    hub_.setLifeTable(shown.analysis->table);
    text += "The life table's report and files are written next to the data file.";
    dialogs_.messageBox(text, Buttons::OK, kLifeTableTitle);
}

void MainWindow::showLifeTableBootstrap()
{
    // After its bootstrap the life-table window shows the SEs and intervals.
    const CohortLifeTable* read = session_.lifeTable();
    if (read && !session_.lifeTableIntervals().empty())
        hub_.setLifeTable(read->table, session_.lifeTableIntervals());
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
        guarded([&] { session_.groupStages(dialogs_); });
}

void MainWindow::changePrecision()
{
    if (state_.available(Command::ChangePrecision))
        guarded([&] { session_.changePrecision(dialogs_); });
}

void MainWindow::splitTimeUnit()
{
    if (state_.available(Command::OneTtoXt))
        guarded([&] { session_.splitTimeUnit(dialogs_); });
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
    if (!state_.available(Command::Bootstrap) || job_->running() || shutDown_)
        return;
    state_.setBusy(true);
    applyState();
    if (session_.bootstrapSamples() == session::BootSamples::LifeTable && !store_.BootDone) {
        startLifeTableBootstrap();
        return;
    }
    if (store_.BootDone) {
        job_->endWithout(BootstrapOutcome::AlreadyDone);
        return;
    }
    const std::optional<BootstrapOptions> options = session_.askBootstrap(dialogs_);
    if (!options) {
        job_->endWithout(BootstrapOutcome::NotRun);
        return;
    }
    job_->start([this, options = *options](Dialogs& dialogs, const BootstrapControl& control) {
        return session_.bootstrap(options, dialogs, control).outcome;
    });
}

void MainWindow::startLifeTableBootstrap()
{
    // After the life table Kolmar draws the samples itself: the same
    // individuals for the life table and the consumption, each sample the
    // whole cohort; asked are the detailed results and B, as for own samples.
    const std::optional<LifeTableBootstrapOptions> boot = session_.askLifeTableBootstrap(bootDialogs_);
    if (!boot) {
        job_->endWithout(BootstrapOutcome::NotRun);
        return;
    }
    // The samples are drawn from the table shown, read once.
    job_->start([this, boot = *boot](Dialogs& dialogs, const BootstrapControl& control) {
        const LifeTableAnalysis a = session_.lifeTableBootstrap(boot, dialogs, control);
        return a.bootstrap ? a.bootstrap->outcome : BootstrapOutcome::NotRun;
    });
}

void MainWindow::cancelBootstrap()
{
    job_->cancel();
}

bool MainWindow::bootstrapRunning() const
{
    return job_->running();
}

void MainWindow::waitForBootstrap()
{
    job_->wait();
}

void MainWindow::setBootstrapThreads(int threads)
{
    job_->setThreads(threads);
}

void MainWindow::setBootstrapSeed(std::uint64_t seed)
{
    job_->setSeed(seed);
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
