#include "ui/main/main_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QMimeData>
#include <QProgressBar>
#include <QPushButton>
#include <QThread>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <chrono>

#include "bootstrap/boot_driver.h"
#include "charts/chart_widget.h"
#include "input/open_data_file.h"
#include "lifetable/basic_run.h"
#include "predation/finite_predation_rate.h"
#include "store/print_layout.h"
#include "store/errors.h"
#include "tools/precision_change.h"
#include "tools/stage_grouping.h"
#include "tools/time_unit_split.h"
#include "tools/version_text.h"
#include "ui/app/click_label.h"
#include "ui/main/main_window_pictures.h"
#include "ui/main/prey_quiz_window.h"
#include "ui/app/qt_dialogs.h"
#include "ui/main/quotations.h"
#include "ui/app/window_hub.h"
#include "ui/app/window_printer.h"

namespace kolmar::ui {

namespace {

QString q(const std::string& s)
{
    return QString::fromStdString(s);
}

// Answers the first open-file dialog with a path dropped on the window; every
// other question goes to the real dialogs.
class DroppedFileDialogs : public Dialogs {
public:
    DroppedFileDialogs(Dialogs& inner, std::string path) : inner_(inner), path_(std::move(path)) {}
    Answer messageBox(const std::string& prompt, Buttons buttons, const std::string& title) override
    {
        return inner_.messageBox(prompt, buttons, title);
    }
    std::optional<std::string> inputBox(const std::string& prompt, const std::string& title,
                                        const std::string& defaultText) override
    {
        return inner_.inputBox(prompt, title, defaultText);
    }
    std::string openFile(const std::string& title) override
    {
        if (!path_.empty())
            return std::exchange(path_, std::string());
        return inner_.openFile(title);
    }

private:
    Dialogs& inner_;
    std::string path_;
};

const char* const kCongratulation = "Congratulation!";

} // namespace

MainWindow::MainWindow(CohortStore& store, Dialogs& dialogs, WindowHub& hub, QWidget* parent)
    : QWidget(parent), store_(store), dialogs_(dialogs), hub_(hub),
      random_(static_cast<unsigned>(std::chrono::system_clock::now().time_since_epoch().count()))
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Age-stage, two-sex consumption Analysis"));
    setAcceptDrops(true);
    hub_.setMainWindow(this);
    sinceStart_.start();
    store_.TimeUnit = 1;
    uniform_ = [this] { return std::uniform_real_distribution<double>(0.0, 1.0)(random_); };

    auto* left = new QVBoxLayout;
    left->addWidget(buildTitleGroup());
    left->addWidget(buildStepFrame());
    left->addWidget(buildResultFrame());
    left->addStretch();
    auto* right = new QVBoxLayout;
    right->addWidget(buildGraphFrame(), 1);
    right->addWidget(buildFiguresFrame());
    right->addWidget(buildAuthorFrame());
    auto* layout = new QHBoxLayout(this);
    layout->addLayout(left, 0);
    layout->addLayout(right, 1);

    quiz_ = new PreyQuizWindow(hub_, this);

    // Start: the charts, the introduction panel and the boot labels hidden,
    // the greeting shown, a random quotation.
    intro_->setText(QStringLiteral("\n") + q(introductionText()) + QStringLiteral("\n\n\n") + randomQuote());
    quote_->setText(randomQuote());
    showIntroductionPanel(false);

    timer_ = new QTimer(this);
    timer_->setInterval(500);
    connect(timer_, &QTimer::timeout, this, &MainWindow::timerTick);
    timer_->start();

    connect(&hub_, &WindowHub::introductionTextRequested, this, [this](const QString& text, int size) {
        QFont f = intro_->font();
        f.setPointSize(size);
        intro_->setFont(f);
        intro_->setText(text);
        // The analysis is over: the closing words stand in front of the charts.
        curveChart_->hide();
        frequencyChart_->hide();
        showIntroductionPanel(true);
    });
    connect(&hub_, &WindowHub::openDataFileDisableRequested, this, [this] {
        state_.bootResultsClosed();
        applyState();
    });
    applyState();
    resize(1100, 760);
}

MainWindow::~MainWindow()
{
    waitForBootstrap();
}

// ---- Building the window -------------------------------------------------

QPushButton* MainWindow::addButton(Command c, const QString& caption, const QString& objectName, const QString& tooltip)
{
    auto* b = new QPushButton(caption);
    b->setObjectName(objectName);
    if (!tooltip.isEmpty())
        b->setToolTip(tooltip);
    buttons_.insert(c, b);
    return b;
}

QWidget* MainWindow::buildTitleGroup()
{
    auto* box = new QWidget;
    title_ = new ClickLabel(QStringLiteral("Age-Stage, Two-Sex\nConsumption Analysis"));
    title_->setObjectName(QStringLiteral("lblTitle"));
    title_->setToolTip(QStringLiteral("Basic introduction"));
    QFont tf(QStringLiteral("Times New Roman"));
    tf.setStyleHint(QFont::Serif);
    tf.setPointSize(20);
    tf.setBold(true);
    title_->setFont(tf);
    title_->setStyleSheet(QStringLiteral("color: #1a3c8c"));
    title_->setAlignment(Qt::AlignCenter);
    title_->setCursor(Qt::PointingHandCursor);
    version_ = new QLabel(QString::fromLatin1(VersionText));
    version_->setObjectName(QStringLiteral("lblVersion"));
    version_->setAlignment(Qt::AlignCenter);
    quote_ = new ClickLabel;
    quote_->setObjectName(QStringLiteral("lblQuote"));
    quote_->setToolTip(QStringLiteral("Click to see more!"));
    quote_->setWordWrap(true);
    quote_->setAlignment(Qt::AlignCenter);
    quote_->setMinimumHeight(60);
    QFont qf = quote_->font();
    qf.setItalic(true);
    quote_->setFont(qf);
    quote_->setCursor(Qt::PointingHandCursor);

    auto* layout = new QVBoxLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(title_);
    layout->addWidget(version_);
    layout->addWidget(quote_);

    connect(title_, &ClickLabel::clicked, this, [this] {
        if (pictureShown_)
            hub_.open(WindowId::IntroDiagram, this);
        else
            showPicture();
    });
    connect(title_, &ClickLabel::doubleClicked, this, [this] { hub_.open(WindowId::Note, this); });
    connect(quote_, &ClickLabel::clicked, this, [this] { quote_->setText(randomQuote()); });
    return box;
}

QGroupBox* MainWindow::buildStepFrame()
{
    auto* frame = new QGroupBox(QStringLiteral("Steps"));
    frame->setObjectName(QStringLiteral("Frame4"));
    auto* grid = new QGridLayout(frame);
    auto label = [](const QString& text, const QString& tip = {}) {
        auto* l = new QLabel(text);
        if (!tip.isEmpty())
            l->setToolTip(tip);
        return l;
    };
    grid->addWidget(label(QStringLiteral("Step 1."), QStringLiteral("Chech datafile")), 0, 0);
    grid->addWidget(addButton(Command::OpenDataFile, QStringLiteral("Open data file"), QStringLiteral("cmdOpenDataFile")), 0, 1);
    grid->addWidget(addButton(Command::OneTtoXt, QStringLiteral("1 t to x t"), QStringLiteral("cmd1TtoXt")), 0, 2);
    grid->addWidget(label(QStringLiteral("Step 2.")), 1, 0);
    grid->addWidget(addButton(Command::BasicRun, QStringLiteral("Basic Run"), QStringLiteral("cmdBasicRun"),
                              QStringLiteral("Run basic predation/consumption rate analysis")),
                    1, 1, 1, 2);
    grid->addWidget(label(QStringLiteral("Step 3.")), 2, 0);
    grid->addWidget(addButton(Command::Step3, QStringLiteral("Calculate finite predation rate (Open life table file 10)"),
                              QStringLiteral("Command6")),
                    2, 1, 1, 2);
    grid->addWidget(label(QStringLiteral("      3a.")), 3, 0);
    grid->addWidget(addButton(Command::Step3a,
                              QStringLiteral("Cal. finite predat. rate, Qx, and Px (Open life table file 10A)"),
                              QStringLiteral("Command17")),
                    3, 1, 1, 2);
    grid->addWidget(label(QStringLiteral("Step 4.")), 4, 0);
    grid->addWidget(addButton(Command::Bootstrap, QStringLiteral("Bootstrap"), QStringLiteral("cmdBootstrap")), 4, 1, 1, 2);
    grid->addWidget(addButton(Command::PairedTest, QStringLiteral("Paired bootstrap test (in TAVERIN)"),
                              QStringLiteral("Command12"),
                              QStringLiteral("Please use the Paired Bootstrap Test in TAVERIN")),
                    5, 1, 1, 2);
    grid->addWidget(addButton(Command::Compare, QStringLiteral("Compare treatments..."), QStringLiteral("cmdCompare"),
                              QStringLiteral("Compare the consumption parameters of two or more treatments with the "
                                             "paired bootstrap test")),
                    6, 1, 1, 2);

    connect(buttons_[Command::OpenDataFile], &QAbstractButton::clicked, this, [this] { openDataFile(); });
    connect(buttons_[Command::OneTtoXt], &QAbstractButton::clicked, this, &MainWindow::splitTimeUnit);
    connect(buttons_[Command::BasicRun], &QAbstractButton::clicked, this, &MainWindow::basicRun);
    connect(buttons_[Command::Step3], &QAbstractButton::clicked, this, [this] { finitePredationRate(false); });
    connect(buttons_[Command::Step3a], &QAbstractButton::clicked, this, [this] { finitePredationRate(true); });
    connect(buttons_[Command::Bootstrap], &QAbstractButton::clicked, this, &MainWindow::startBootstrap);
    connect(buttons_[Command::PairedTest], &QAbstractButton::clicked, this, &MainWindow::pairedTest);
    connect(buttons_[Command::Compare], &QAbstractButton::clicked, this, [this] {
        if (state_.available(Command::Compare))
            hub_.open(WindowId::Compare, this);
    });
    return frame;
}

QGroupBox* MainWindow::buildResultFrame()
{
    auto* frame = new QGroupBox(QStringLiteral("Results"));
    frame->setObjectName(QStringLiteral("FrameResults"));
    auto* grid = new QGridLayout(frame);
    const std::pair<const char*, const char*> rows[] = {
        {"Cohort size (P): ", "txtCohortSize"},
        {"Effect. predators (Pe):", "txtEffectivePredator"},
        {"Female adults:", "txtFemaleAdults"},
        {"Male adults:", "txtMaleAdults"},
        {"Net predat. rate (Co):", "txtC0"},
        {"Preda. rate (C) of Pe:", "txtMeanEffectivePredation"},
        {"Transf. rate (Qp):", "txtQp"},
        {"Conversion rate (Pc):", "txtPc"},
    };
    int r = 0;
    for (const auto& [caption, name] : rows) {
        auto* box = new QLineEdit;
        box->setObjectName(QString::fromLatin1(name));
        box->setAlignment(Qt::AlignCenter);
        box->setReadOnly(true);
        boxes_.insert(QString::fromLatin1(name), box);
        grid->addWidget(new QLabel(QString::fromLatin1(caption)), r, 0);
        grid->addWidget(box, r, 1);
        ++r;
    }
    dataFile_ = new QLineEdit;
    dataFile_->setObjectName(QStringLiteral("txtDatafile"));
    dataFile_->setReadOnly(true);
    boxes_.insert(QStringLiteral("txtDatafile"), dataFile_);
    grid->addWidget(dataFile_, r++, 0, 1, 2);
    typeError_ = new QLabel(QStringLiteral("Error!!!!"));
    typeError_->setStyleSheet(QStringLiteral("color: red; font-weight: bold"));
    typeError_->hide();
    grid->addWidget(typeError_, r, 0, 1, 2);
    return frame;
}

QGroupBox* MainWindow::buildFiguresFrame()
{
    auto* frame = new QGroupBox(QStringLiteral("Figures and files"));
    auto* grid = new QGridLayout(frame);
    struct Spec {
        Command c;
        const char* caption;
        const char* name;
        const char* tip;
    };
    const Spec specs[] = {
        {Command::DataFormat, "DF", "Command24", "Data format"},
        {Command::Note, "Note", "Command9", "Special note"},
        {Command::BootResults, "Boot. results", "Command2", "Bootstrap or Jackknife results"},
        {Command::Sxj, "s(x,j)", "Command16", "Survival rate to each age-stage group"},
        {Command::Gxj, "g(x,j)", "Command13", "Age-stage specific growth probability"},
        {Command::Dxj, "d(x,j)", "Command14", "Age-stage specific development probability"},
        {Command::Cxj, "c(x,j)", "Command15", "Age-stage specific consumption rate"},
        {Command::Lx, "l(x)", "Command3", "Age-specific survival rate"},
        {Command::Cx, "c(x)", "Command5", "Age-specific consumption rate"},
        {Command::LxCx, "l(x)c(x)", "Command7", "Age-specific net consumption"},
        {Command::Px, "P(x)", "Command18", "Age-specific cumulative conversion rate"},
        {Command::Means, "Means", "Command23", "Table of means for each stage"},
        {Command::LargeGraph, "Large graph", "Command4", "Show large graph"},
        {Command::Results, "Results", "Command27", "Show analytical results in tables"},
        {Command::Group, "Group", "cmdGroup", "Group stages"},
        {Command::ChangePrecision, "0.01", "cmdChangePrecision", "Change the consumption data"},
        {Command::OutputFiles, "Output files", "Command28", "Show list of output files"},
        {Command::References, "References", "Command25", "Show references"},
        {Command::Print, "Print", "Command11", "Print this form"},
        {Command::Quit, "Quit", "Command1", "Quit this program"},
    };
    int i = 0;
    for (const Spec& s : specs) {
        QPushButton* b = addButton(s.c, QString::fromLatin1(s.caption), QString::fromLatin1(s.name), QString::fromLatin1(s.tip));
        grid->addWidget(b, i / 10, i % 10);
        ++i;
    }

    auto openOnClick = [this](Command c, WindowId id, bool showFirst) {
        connect(buttons_[c], &QAbstractButton::clicked, this, [this, id, showFirst] { hub_.open(id, this, showFirst); });
    };
    openOnClick(Command::DataFormat, WindowId::DataFormat, false);
    openOnClick(Command::Note, WindowId::Note, false);
    openOnClick(Command::BootResults, WindowId::BootResults, false);
    openOnClick(Command::Means, WindowId::StageMeans, true);
    openOnClick(Command::LargeGraph, WindowId::LargeGraph, true);
    openOnClick(Command::Results, WindowId::Results, true);
    openOnClick(Command::OutputFiles, WindowId::OutputFiles, false);
    openOnClick(Command::References, WindowId::References, false);
    const std::pair<Command, charts::CurveChart> charts[] = {
        {Command::Sxj, charts::CurveChart::Sxj}, {Command::Gxj, charts::CurveChart::Gxj},
        {Command::Dxj, charts::CurveChart::Dxj}, {Command::Cxj, charts::CurveChart::Cxj},
        {Command::Lx, charts::CurveChart::Lx},   {Command::Cx, charts::CurveChart::Cx},
        {Command::LxCx, charts::CurveChart::LxCx}, {Command::Px, charts::CurveChart::Px},
    };
    for (const auto& [c, which] : charts)
        connect(buttons_[c], &QAbstractButton::clicked, this, [this, which = which] { drawChart(which); });
    connect(buttons_[Command::Group], &QAbstractButton::clicked, this, &MainWindow::group);
    connect(buttons_[Command::ChangePrecision], &QAbstractButton::clicked, this, &MainWindow::changePrecision);
    connect(buttons_[Command::Print], &QAbstractButton::clicked, this, [this] { printWindowImage(this); });
    connect(buttons_[Command::Quit], &QAbstractButton::clicked, this, &MainWindow::quit);
    return frame;
}

QGroupBox* MainWindow::buildGraphFrame()
{
    auto* frame = new QGroupBox(QStringLiteral("Graph"));
    auto* grid = new QGridLayout(frame);

    hello_ = new ClickLabel(QStringLiteral("How do you do?"));
    hello_->setObjectName(QStringLiteral("lblHello"));
    QFont hf(QStringLiteral("Times New Roman"));
    hf.setStyleHint(QFont::Serif);
    hf.setPointSize(22);
    hf.setItalic(true);
    hello_->setFont(hf);
    hello_->setStyleSheet(QStringLiteral("color: #a0208c"));
    hello_->setAlignment(Qt::AlignCenter);

    picture_ = new ClickLabel;
    picture_->setObjectName(QStringLiteral("picDecoration"));
    picture_->setPixmap(decorativePicture(QSize(420, 300)));
    picture_->setAlignment(Qt::AlignCenter);
    picture_->setCursor(Qt::PointingHandCursor);

    intro_ = new ClickLabel;
    intro_->setObjectName(QStringLiteral("Label14"));
    intro_->setWordWrap(true);
    intro_->setAlignment(Qt::AlignCenter);
    QFont f = intro_->font();
    f.setPointSize(18);
    intro_->setFont(f);

    curveChart_ = new charts::ChartWidget;
    curveChart_->setObjectName(QStringLiteral("CurveChart"));
    curveChart_->hide();
    frequencyChart_ = new charts::ChartWidget;
    frequencyChart_->setObjectName(QStringLiteral("FrequencyChart"));
    frequencyChart_->hide();

    bootMsg_ = new QLabel(QStringLiteral("Bootstrap is running. Please wait!"));
    bootMsg_->setObjectName(QStringLiteral("lblBootMSG"));
    bootMsg_->setAlignment(Qt::AlignCenter);
    QFont bf = bootMsg_->font();
    bf.setPointSize(16);
    bf.setBold(true);
    bootMsg_->setFont(bf);
    bootMsg_->hide();
    bootProgress_ = new QProgressBar;
    bootProgress_->setObjectName(QStringLiteral("bootProgress"));
    bootProgress_->hide();
    bootCancel_ = new QPushButton(QStringLiteral("Cancel"));
    bootCancel_->setObjectName(QStringLiteral("cmdCancelBootstrap"));
    bootCancel_->setToolTip(QStringLiteral("Stop the bootstrap; no bootstrap file is written"));
    bootCancel_->hide();

    grid->addWidget(hello_, 0, 0, 1, 2);
    grid->addWidget(picture_, 1, 0, 1, 2);
    grid->addWidget(intro_, 1, 0, 1, 2);
    grid->addWidget(curveChart_, 1, 0, 1, 2);
    grid->addWidget(frequencyChart_, 1, 0, 1, 2);
    grid->addWidget(bootMsg_, 1, 0, 1, 2);
    grid->addWidget(bootProgress_, 2, 0);
    grid->addWidget(bootCancel_, 2, 1);
    grid->setRowStretch(1, 1);
    frame->setMinimumSize(560, 420);

    connect(picture_, &ClickLabel::clicked, this, &MainWindow::hidePicture);
    for (ClickLabel* l : {hello_, intro_}) {
        connect(l, &ClickLabel::clicked, this, [this] { hub_.open(WindowId::Note, this); });
    }
    connect(curveChart_, &charts::ChartWidget::clicked, this, &MainWindow::chartClicked);
    connect(bootCancel_, &QPushButton::clicked, this, &MainWindow::cancelBootstrap);
    return frame;
}

QGroupBox* MainWindow::buildAuthorFrame()
{
    auto* frame = new QGroupBox(QStringLiteral("Author"));
    auto* grid = new QGridLayout(frame);
    time_ = new ClickLabel;
    time_->setObjectName(QStringLiteral("lblTime"));
    time_->setToolTip(QStringLiteral("Introduction"));
    address_ = new ClickLabel(QStringLiteral("Kolmar: age-stage, two-sex consumption life-table analysis.\n"
                                             "How to use it: README.md beside the program's sources; "
                                             "the reports explain every table."));
    address_->setObjectName(QStringLiteral("lblAffilation"));
    address_->setToolTip(QStringLiteral("Introduction"));
    address_->setWordWrap(true);
    auto* note = new ClickLabel;
    note->setObjectName(QStringLiteral("picNote"));
    note->setPixmap(notePicture(QSize(40, 48)));
    note->setToolTip(QStringLiteral("Note well!"));
    auto* quiz = new QToolButton;
    quiz->setObjectName(QStringLiteral("Command26"));
    quiz->setToolTip(QStringLiteral("Quiz"));
    quiz->setIcon(QIcon(quizPicture(QSize(40, 40))));
    quiz->setIconSize(QSize(36, 36));
    bootBegin_ = new QLabel;
    bootBegin_->setObjectName(QStringLiteral("lblBootBegin"));
    bootBegin_->hide();
    bootEnd_ = new QLabel;
    bootEnd_->setObjectName(QStringLiteral("lblBootEnd"));
    bootEnd_->hide();

    grid->addWidget(time_, 0, 0);
    grid->addWidget(address_, 0, 1);
    grid->addWidget(note, 0, 2);
    grid->addWidget(quiz, 0, 3);
    grid->addWidget(bootBegin_, 1, 0, 1, 2);
    grid->addWidget(bootEnd_, 1, 2, 1, 2);
    grid->setColumnStretch(1, 1);

    connect(time_, &ClickLabel::clicked, this, [this] { hub_.open(WindowId::IntroPicture, this); });
    connect(address_, &ClickLabel::clicked, this, [this] { hub_.open(WindowId::IntroPicture, this); });
    connect(note, &ClickLabel::clicked, this, [this] { hub_.open(WindowId::Note, this); });
    connect(note, &ClickLabel::doubleClicked, this, [this] { hub_.open(WindowId::Note, this); });
    connect(quiz, &QToolButton::clicked, this, [this] { hub_.open(WindowId::Quiz, this, true); });
    return frame;
}

// ---- State shown -----------------------------------------------------------

void MainWindow::applyState()
{
    for (auto it = buttons_.begin(); it != buttons_.end(); ++it) {
        it.value()->setEnabled(state_.available(it.key()));
        it.value()->setVisible(state_.visible(it.key()));
    }
    boxes_[QStringLiteral("txtQp")]->setEnabled(state_.enabled(Command::QpBox));
    boxes_[QStringLiteral("txtPc")]->setEnabled(state_.enabled(Command::PcBox));
}

QLineEdit* MainWindow::resultBox(const QString& name) const
{
    return boxes_.value(name);
}

QLabel* MainWindow::greetingLabel() const
{
    return hello_;
}

QLabel* MainWindow::introductionPanel() const
{
    return intro_;
}

void MainWindow::showIntroductionPanel(bool show)
{
    // The picture and the introduction panel share the graph frame's place;
    // a chart or the bootstrap message stands in front of both.
    const bool covered = curveChart_->isVisibleTo(this) || frequencyChart_->isVisibleTo(this) ||
                         bootMsg_->isVisibleTo(this);
    picture_->setVisible(!show && !covered);
    intro_->setVisible(show && !covered);
    pictureShown_ = !show;
}

void MainWindow::showPicture()
{
    // The title clicked while the picture is hidden: the picture again,
    // without the greeting and the introduction panel.
    showIntroductionPanel(false);
    hello_->hide();
}

void MainWindow::hidePicture()
{
    showIntroductionPanel(true);
    hello_->show();
}

QString MainWindow::randomQuote()
{
    const auto& list = quoteList();
    const int index = randomQuoteIndex(uniform_());
    return index >= 0 && index < static_cast<int>(list.size()) ? q(list[static_cast<std::size_t>(index)]) : QString();
}

void MainWindow::timerTick()
{
    if (introOnce_.due(sinceStart_.elapsed() / 1000.0))
        showIntroductionPanel(true);
    const QDateTime now = QDateTime::currentDateTime();
    time_->setText(QLocale().toString(now, QLocale::ShortFormat));
    hello_->setText(q(greeting_.tick(now.time().hour())));
}

void MainWindow::showHeadline()
{
    const std::pair<const char*, std::size_t> order[] = {
        {"txtC0", 0}, {"txtMeanEffectivePredation", 1}, {"txtCohortSize", 2},
        {"txtEffectivePredator", 3}, {"txtFemaleAdults", 4}, {"txtMaleAdults", 5},
    };
    const auto values = headlineValues(store_);
    for (const auto& [name, index] : order)
        boxes_[QString::fromLatin1(name)]->setText(q(values[index].value));
    typeError_->setVisible(store_.TypeCountMismatch);
}

void MainWindow::reportProgramEnds(const std::string& title, const std::string& text, const std::string& detail)
{
    dialogs_.detailedMessageBox(text, detail, Buttons::OK, title);
    store_.Flow.close();
    hub_.endProgram();
}

void MainWindow::reportError(const std::string& title, const std::string& text)
{
    dialogs_.messageBox(text, Buttons::OK, title);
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
        reportError("File not written", e.what());
    } catch (const InputFileError& e) {
        reportError("File not read", e.what());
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
        dataFile_->setText(q(store_.DataFilePath));
        state_.dataFileOpened();
        applyState();
        break;
    case OpenOutcome::SampleWritten:
        // The data file of the specific sample is written: the program ends.
        store_.Flow.close();
        hub_.endProgram();
        break;
    case OpenOutcome::Cancelled:
    case OpenOutcome::SampleCancelled:
        if (!store_.DataFilePath.empty())
            dataFile_->setText(q(store_.DataFilePath));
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
        picture_->hide();
        intro_->hide();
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
    state_.finitePredationRateDone();
    applyState();
}

void MainWindow::drawChart(charts::CurveChart which)
{
    frequencyChart_->hide();
    const auto focus = charts::drawCurveChart(curveModel_, store_, which, charts::ChartPlace::Main);
    curveChart_->render(curveModel_);
    if (curveModel_.visible) {
        picture_->hide();
        intro_->hide();
        curveChart_->show();
    }
    if (focus) {
        const Command next = [&] {
            switch (*focus) {
            case charts::CurveChart::Sxj: return Command::Sxj;
            case charts::CurveChart::Gxj: return Command::Gxj;
            case charts::CurveChart::Dxj: return Command::Dxj;
            case charts::CurveChart::Cxj: return Command::Cxj;
            case charts::CurveChart::Lx: return Command::Lx;
            case charts::CurveChart::Cx: return Command::Cx;
            case charts::CurveChart::LxCx: return Command::LxCx;
            case charts::CurveChart::Px: return Command::Px;
            case charts::CurveChart::StageNet: break;
            }
            return Command::Sxj;
        }();
        if (QAbstractButton* b = buttons_.value(next))
            b->setFocus();
    }
}

void MainWindow::chartClicked()
{
    if (!store_.BasicRunDone || bootstrapRunning())
        return;
    store_.FirstChart = charts::nextChartCounter(store_.FirstChart);
    drawChart(charts::chartForCounter(store_.FirstChart, store_.Step3aRun));
}

void MainWindow::group()
{
    if (!state_.available(Command::Group))
        return;
    guarded([&] { cmdGroup_Click(store_, dialogs_); });
}

void MainWindow::changePrecision()
{
    if (!state_.available(Command::ChangePrecision))
        return;
    guarded([&] { WriteDataFileofDiffDecimals(store_, dialogs_); });
}

void MainWindow::splitTimeUnit()
{
    if (!state_.available(Command::OneTtoXt))
        return;
    guarded([&] { cmd1TtoXt_Click(store_, dialogs_); });
}

void MainWindow::pairedTest()
{
    dialogs_.messageBox("Please use TAVERIN to run paired bootstrap test.", Buttons::OK, "Paired bootstrap test");
}

void MainWindow::quit()
{
    cancelBootstrap();
    waitForBootstrap();
    store_.Flow.close();
    hub_.open(WindowId::Dedication, this);
}

// ---- The bootstrap -----------------------------------------------------------

void MainWindow::startBootstrap()
{
    if (!state_.available(Command::Bootstrap) || bootThread_)
        return;
    bootCancelled_ = false;
    bootCompleted_ = false;
    bootYellow_ = true;
    bootDialogs_ = std::make_unique<GuiThreadDialogs>(dialogs_, this);
    state_.setBusy(true);
    applyState();

    BootstrapControl control;
    control.threads = bootThreads_;
    if (hasBootSeed_)
        control.seed = bootSeed_;
    control.cancel = &bootCancelled_;
    control.started = [this](const BootstrapStart& start) {
        QMetaObject::invokeMethod(this, [this, start] { bootstrapStarted(start); }, Qt::BlockingQueuedConnection);
    };
    control.progress = [this](const BootstrapProgress& p) {
        QMetaObject::invokeMethod(this, [this, p] { bootstrapProgress(p); }, Qt::QueuedConnection);
    };
    control.filesWritten = [this] {
        QMetaObject::invokeMethod(this, [this] { bootstrapFilesWritten(); }, Qt::BlockingQueuedConnection);
    };

    bootThread_ = QThread::create([this, control] {
        BootstrapRun run;
        try {
            run = cmdBootstrapClick(store_, *bootDialogs_, control);
        } catch (const ProgramEnds& e) {
            const std::string title = e.title(), text = e.text(), where = e.where();
            QMetaObject::invokeMethod(this, [this, title, text, where] { reportProgramEnds(title, text, where); },
                                      Qt::BlockingQueuedConnection);
        } catch (const std::exception& e) {
            const std::string what = e.what();
            QMetaObject::invokeMethod(this, [this, what] { reportError("Bootstrap", what); },
                                      Qt::BlockingQueuedConnection);
        }
        const bool completed = run.outcome == BootstrapOutcome::Completed;
        const bool ended = completed || run.outcome == BootstrapOutcome::NoFile11;
        QMetaObject::invokeMethod(this, [this, completed, ended] {
            bootCompleted_ = completed;
            if (ended)
                state_.bootstrapCommandEnded();
        }, Qt::QueuedConnection);
    });
    connect(bootThread_, &QThread::finished, this, &MainWindow::bootstrapFinished);
    bootThread_->start();
}

void MainWindow::bootstrapStarted(const BootstrapStart& start)
{
    // The questions are answered: the steps before close, the display of
    // the run opens.
    state_.bootstrapAnswered();
    state_.bootstrapReplicatesStarted();
    if (start.sameSamples) {
        state_.bootstrapFile11Chosen();
        boxes_[QStringLiteral("txtQp")]->setText(q(start.qpText));
        boxes_[QStringLiteral("txtPc")]->setText(q(start.pcText));
    } else {
        state_.bootstrapOwnSamples();
    }
    applyState();
    curveChart_->hide();
    picture_->hide();
    intro_->hide();
    bootMsg_->setText(QStringLiteral("Bootstrap is running.  Please wait!"));
    bootMsg_->setStyleSheet(QStringLiteral("color: red; background: white"));
    bootMsg_->show();
    bootBegin_->setText(QStringLiteral("Bootstrap begins at:\n") + q(generalDateTime()));
    bootBegin_->setStyleSheet(QStringLiteral("background: yellow"));
    bootBegin_->show();
    bootEnd_->hide();
    bootProgress_->setRange(0, start.B);
    bootProgress_->setValue(0);
    bootProgress_->show();
    bootCancel_->show();
    bootCancel_->setEnabled(true);
}

void MainWindow::bootstrapProgress(const BootstrapProgress& p)
{
    bootProgress_->setValue(p.done);
    const double estimate = p.elapsedSeconds + p.secondsLeft;
    bootMsg_->setText(q(progressLabel(p.total, p.done, estimate)));
    bootYellow_ = !bootYellow_;
    bootBegin_->setText(q(generalDateTime()) + QStringLiteral("\nB =") + QString::number(p.done));
    bootBegin_->setStyleSheet(bootYellow_ ? QStringLiteral("background: yellow") : QStringLiteral("background: lime"));
    bootMsg_->setStyleSheet(bootYellow_ ? QStringLiteral("color: red; background: white")
                                        : QStringLiteral("color: blue; background: white"));
    emit bootstrapProgressShown();
}

void MainWindow::bootstrapFilesWritten()
{
    bootMsg_->hide();
    bootProgress_->hide();
    bootCancel_->hide();
    curveChart_->hide();
    charts::drawFrequencyChart(frequencyModel_, store_);
    frequencyModel_.visible = true;
    frequencyChart_->render(frequencyModel_);
    frequencyChart_->show();
    state_.bootstrapFinished(true);
    bootEnd_->setText(QStringLiteral("Bootstrap ended at:\n") + q(generalDateTime()));
    bootEnd_->show();
    applyState();
}

void MainWindow::bootstrapFinished()
{
    bootThread_->deleteLater();
    bootThread_ = nullptr;
    bootDialogs_.reset();
    QApplication::processEvents(); // the queued end of the command
    bootMsg_->hide();
    bootProgress_->hide();
    bootCancel_->hide();
    if (!bootCompleted_) {
        // Nothing was written: the window is as it was before the run,
        // the chart commands open again.
        if (store_.BasicRunDone) {
            for (Command c : {Command::Sxj, Command::Gxj, Command::Dxj, Command::Cxj, Command::Lx, Command::Cx,
                              Command::LxCx})
                buttons_[c]->setEnabled(true);
        }
        if (curveModel_.visible && !frequencyChart_->isVisible())
            curveChart_->show();
    }
    state_.setBusy(false);
    applyState();
    if (!bootCompleted_ && store_.BasicRunDone) {
        for (Command c : {Command::Sxj, Command::Gxj, Command::Dxj, Command::Cxj, Command::Lx, Command::Cx,
                          Command::LxCx})
            buttons_[c]->setEnabled(true);
        if (store_.SasdRead)
            buttons_[Command::Px]->setEnabled(true);
    }
    emit bootstrapEnded();
}

void MainWindow::cancelBootstrap()
{
    if (bootThread_) {
        bootCancelled_ = true;
        bootCancel_->setEnabled(false);
    }
}

void MainWindow::waitForBootstrap()
{
    while (bootThread_) {
        bootThread_->wait(50);
        QApplication::processEvents();
        if (bootThread_ && bootThread_->isFinished())
            bootstrapFinished();
    }
}

// ---- Window events -----------------------------------------------------------

void MainWindow::closeEvent(QCloseEvent* event)
{
    // Closing by the frame ends the program at once.
    cancelBootstrap();
    waitForBootstrap();
    store_.Flow.close();
    event->accept();
    hub_.endProgram();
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
