// SPDX-License-Identifier: GPL-3.0-or-later
// The frames of the main window and the connections of their buttons (the
// title group, the steps, the figures and files, the author frame), and its
// decoration: the picture and the introduction panel, the quotations, the
// clock and the greeting.
#include <filesystem>

#include <QApplication>
#include <QDateTime>
#include <QGridLayout>
#include <QGroupBox>
#include <QScrollArea>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include "charts/chart_widget.h"
#include "session/views.h"
#include "ui/app/click_label.h"
#include "ui/app/manual_location.h"
#include "ui/app/window_hub.h"
#include "ui/app/window_printer.h"
#include "ui/main/bootstrap_status_panel.h"
#include "ui/main/chart_commands.h"
#include "ui/main/graph_frame.h"
#include "ui/main/main_window.h"
#include "ui/main/main_window_pictures.h"
#include "ui/main/new_analysis_action.h"
#include "ui/main/quotations.h"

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

QWidget* MainWindow::buildPage()
{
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
    return page;
}

// The widgets of the frames, by what they show.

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
    auto* version = new QLabel(QString::fromLatin1(VersionText));
    version->setObjectName(QStringLiteral("lblVersion"));
    version->setAlignment(Qt::AlignCenter);
    quote_ = new ClickLabel;
    quote_->setObjectName(QStringLiteral("lblQuote"));
    quote_->setToolTip(QStringLiteral("Click to see more!"));
    quote_->setWordWrap(true);
    quote_->setAlignment(Qt::AlignCenter);
    quote_->setMinimumHeight(36);
    QFont qf = quote_->font();
    qf.setItalic(true);
    quote_->setFont(qf);
    quote_->setCursor(Qt::PointingHandCursor);

    auto* layout = new QVBoxLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(title_);
    layout->addWidget(version);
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
    grid->addWidget(label(QStringLiteral("      3b.")), 4, 0);
    grid->addWidget(addButton(Command::LifeTable, QStringLiteral("Life table (fecundity file)\u2026"),
                              QStringLiteral("cmdLifeTable"),
                              QStringLiteral("After the Basic Run: compute the two-sex life table from the eggs of "
                                             "each female, then the finite predation rate on it")),
                    4, 1, 1, 2);
    grid->addWidget(label(QStringLiteral("Step 4.")), 5, 0);
    grid->addWidget(addButton(Command::Bootstrap, QStringLiteral("Bootstrap"), QStringLiteral("cmdBootstrap")), 5, 1, 1, 2);
    grid->addWidget(addButton(Command::PairedTest, QStringLiteral("Paired bootstrap test (in TAVERIN)"),
                              QStringLiteral("Command12"),
                              QStringLiteral("Please use the Paired Bootstrap Test in TAVERIN")),
                    6, 1);
    grid->addWidget(addButton(Command::Compare, QStringLiteral("Compare treatments..."), QStringLiteral("cmdCompare"),
                              QStringLiteral("Compare the consumption parameters of two or more treatments with the "
                                             "paired bootstrap test")),
                    6, 2);
    grid->setVerticalSpacing(4);

    connect(buttons_[Command::OpenDataFile], &QAbstractButton::clicked, this, [this] { openDataFile(); });
    connect(buttons_[Command::OneTtoXt], &QAbstractButton::clicked, this, &MainWindow::splitTimeUnit);
    connect(buttons_[Command::BasicRun], &QAbstractButton::clicked, this, &MainWindow::basicRun);
    connect(buttons_[Command::Step3], &QAbstractButton::clicked, this, [this] { finitePredationRate(false); });
    connect(buttons_[Command::Step3a], &QAbstractButton::clicked, this, [this] { finitePredationRate(true); });
    connect(buttons_[Command::LifeTable], &QAbstractButton::clicked, this, &MainWindow::lifeTable);
    connect(buttons_[Command::Bootstrap], &QAbstractButton::clicked, this, &MainWindow::startBootstrap);
    connect(buttons_[Command::PairedTest], &QAbstractButton::clicked, this, &MainWindow::pairedTest);
    connect(buttons_[Command::Compare], &QAbstractButton::clicked, this, [this] {
        if (state_.available(Command::Compare))
            hub_.open(WindowId::Compare, this);
    });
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
        {Command::Manual, "Manual", "cmdManual", "Open the user manual"},
        {Command::About, "About", "cmdAbout", "About Kolmar"},
        {Command::Print, "Print", "Command11", "Print this form"},
        {Command::Quit, "Quit", "Command1", "Quit this program"},
    };
    // Six to a row: the frame fits beside the steps on a laptop's screen.
    constexpr int kPerRow = 6;
    grid->setSpacing(4);
    int i = 0;
    for (const Spec& s : specs) {
        QPushButton* b = addButton(s.c, QString::fromLatin1(s.caption), QString::fromLatin1(s.name), QString::fromLatin1(s.tip));
        grid->addWidget(b, i / kPerRow, i % kPerRow);
        ++i;
    }
    newAnalysis_ = new QPushButton(QString::fromLatin1(kNewAnalysisCaption));
    newAnalysis_->setObjectName(QStringLiteral("cmdNewAnalysis"));
    grid->addWidget(newAnalysis_, i / kPerRow, i % kPerRow);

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
    for (const ChartCommand& c : kChartCommands)
        connect(buttons_[c.command], &QAbstractButton::clicked, this, [this, which = c.chart] { drawChart(which); });
    connect(buttons_[Command::Group], &QAbstractButton::clicked, this, &MainWindow::group);
    connect(buttons_[Command::ChangePrecision], &QAbstractButton::clicked, this, &MainWindow::changePrecision);
    connect(buttons_[Command::Print], &QAbstractButton::clicked, this, [this] { printWindowImage(this); });
    connect(buttons_[Command::Manual], &QAbstractButton::clicked, this, &MainWindow::openManual);
    connect(buttons_[Command::About], &QAbstractButton::clicked, this, &MainWindow::showAbout);
    connect(buttons_[Command::Quit], &QAbstractButton::clicked, this, &MainWindow::quit);
    return frame;
}

QGroupBox* MainWindow::buildAuthorFrame()
{
    auto* frame = new QGroupBox(QStringLiteral("Author"));
    auto* grid = new QGridLayout(frame);
    time_ = new ClickLabel;
    time_->setObjectName(QStringLiteral("lblTime"));
    time_->setToolTip(QStringLiteral("Introduction"));
    const std::filesystem::path program = QApplication::applicationDirPath().toStdString();
    const bool manual = manualIndex(program, developerSourceFolder(program)).has_value();
    auto* address = new ClickLabel(QStringLiteral("Kolmar: age-stage, two-sex consumption life-table analysis.\n") +
                                   QString::fromLatin1(helpPointer(manual).c_str()));
    address->setObjectName(QStringLiteral("lblAffilation"));
    address->setToolTip(QStringLiteral("Introduction"));
    address->setWordWrap(true);
    auto* note = new ClickLabel;
    note->setObjectName(QStringLiteral("picNote"));
    note->setPixmap(notePicture(QSize(40, 48)));
    note->setToolTip(QStringLiteral("Note well!"));
    auto* quiz = new QToolButton;
    quiz->setObjectName(QStringLiteral("Command26"));
    quiz->setToolTip(QStringLiteral("Quiz"));
    quiz->setIcon(QIcon(quizPicture(QSize(40, 40))));
    quiz->setIconSize(QSize(36, 36));

    grid->addWidget(time_, 0, 0);
    grid->addWidget(address, 0, 1);
    grid->addWidget(note, 0, 2);
    grid->addWidget(quiz, 0, 3);
    grid->addWidget(status_->beginLabel(), 1, 0, 1, 2);
    grid->addWidget(status_->endLabel(), 1, 2, 1, 2);
    grid->setColumnStretch(1, 1);

    connect(time_, &ClickLabel::clicked, this, [this] { hub_.open(WindowId::IntroPicture, this); });
    connect(address, &ClickLabel::clicked, this, [this] { hub_.open(WindowId::IntroPicture, this); });
    connect(note, &ClickLabel::clicked, this, [this] { hub_.open(WindowId::Note, this); });
    connect(note, &ClickLabel::doubleClicked, this, [this] { hub_.open(WindowId::Note, this); });
    connect(quiz, &QToolButton::clicked, this, [this] { hub_.open(WindowId::Quiz, this, true); });
    return frame;
}

// ---- Decoration ---------------------------------------------------------------

void MainWindow::showIntroductionPanel(bool show)
{
    // The picture and the introduction panel share the graph frame's place;
    // a chart or the bootstrap message stands in front of both.
    if (!graph_->covered())
        graph_->showPage(show ? GraphPage::Introduction : GraphPage::Picture);
    pictureShown_ = !show;
}

void MainWindow::showPicture()
{
    // The title clicked while the picture is hidden: the picture again,
    // without the greeting and the introduction panel.
    showIntroductionPanel(false);
    greetingLabel()->hide();
}

void MainWindow::hidePicture()
{
    showIntroductionPanel(true);
    greetingLabel()->show();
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
    greetingLabel()->setText(q(greeting_.tick(now.time().hour())));
}

} // namespace kolmar::ui
