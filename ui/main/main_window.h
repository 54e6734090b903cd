// SPDX-License-Identifier: GPL-3.0-or-later
// The main window Form1: the numbered steps (open data file, Basic Run, the
// finite predation rate from the companion life table, the bootstrap), the
// headline values, the graph frame with its click cycle, the buttons of the
// figures, tables and information windows, and the greeting, clock and
// quotations. Every command calls the core function that kolmar-cli calls;
// the bootstrap runs as a job of its own (BootstrapJob). CommandState
// alone decides which commands are open; applyState shows it.
#pragma once

#include <QElapsedTimer>
#include <QMap>
#include <QWidget>
#include <functional>
#include <optional>
#include <random>

#include "charts/chart_model.h"
#include "charts/life_table_charts.h"
#include "session/session.h"
#include "store/cohort_store.h"
#include "ui/main/checked_answers.h"
#include "ui/main/command_state.h"
#include "ui/main/greeting.h"
#include "ui/main/headline_panel.h"

class QAbstractButton;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTimer;

namespace kolmar::charts {
class ChartWidget;
}

namespace kolmar::ui {

class BootstrapJob;
class BootstrapStatusPanel;
class ClickLabel;
class GraphFrame;
class PreyQuizWindow;
class WindowHub;

class MainWindow : public QWidget {
    Q_OBJECT
public:
    MainWindow(CohortStore& store, Dialogs& dialogs, WindowHub& hub, QWidget* parent = nullptr);
    ~MainWindow() override;

    // The commands, as their buttons run them.
    void openDataFile(const QString& droppedPath = {});
    void basicRun();
    void finitePredationRate(bool variant10a);
    void startBootstrap();
    void cancelBootstrap();
    void group();
    // "Life table (fecundity file)…": the life table from the eggs, its
    // files and step 3a on its own file 10A; r, λ, R0 and T shown.
    void lifeTable();
    // "Projection…" (after the life table): its questions, then the
    // projection window, where it runs (main_window_projection.cpp).
    void projection();
    void changePrecision();
    void splitTimeUnit();
    void pairedTest();
    void quit();
    void openManual();
    void showAbout();
    void drawChart(charts::CurveChart which);
    void chartClicked();
    // The program ends (the frame, "End", the dedication, a data error):
    // a running bootstrap or comparison is cancelled and waited for, no
    // question is asked any more, the flow record is closed. Once only.
    void shutDown();
    // "New analysis", once shut down: the session closes the analysis and
    // starts again (the store back at its start, no step done).
    void closeAnalysis();

    // The size the window opens at on a screen whose free area is `area`:
    // at least kRoomyOpening (the chart's labels and titles need it), as
    // much as the page wants, within the area less a frame.
    static constexpr QSize kRoomyOpening{1300, 700};
    static QSize openingSize(const QSize& wanted, const QSize& area);

    const CommandState& commandState() const { return state_; }
    QAbstractButton* button(Command c) const { return buttons_.value(c); }
    QPushButton* newAnalysisButton() const { return newAnalysis_; }
    // A result box by its name (txtC0, txtQp, txtDatafile, ...).
    QLineEdit* resultBox(const QString& name) const;
    charts::ChartWidget* curveChart() const;
    charts::ChartWidget* frequencyChart() const;
    GraphFrame* graphFrame() const { return graph_; }
    const charts::ChartModel& curveModel() const { return curveModel_; }
    PreyQuizWindow* quizWindow() const { return quiz_; }
    QLabel* greetingLabel() const;
    QLabel* introductionPanel() const;
    QLabel* bootMessageLabel() const;
    bool bootstrapRunning() const;
    // Waits until a running bootstrap has ended (tests, the screenshots).
    void waitForBootstrap();

    // The timer's work.
    void timerTick();
    // A source of uniform numbers in [0, 1) for the first chart and the
    // quotations (tests give their own).
    void setRandomSource(std::function<double()> uniform) { uniform_ = std::move(uniform); }
    // Opens a file in the desktop's own program for it ("Manual"); tests
    // give their own. True when it opened.
    void setFileOpener(std::function<bool(const QString&)> open) { openFile_ = std::move(open); }
    // Worker threads of the bootstrap (0: one per core) and its seed (tests).
    void setBootstrapThreads(int threads);
    void setBootstrapSeed(std::uint64_t seed);

signals:
    // The bootstrap command ended, whatever its outcome (once per command).
    void bootstrapEnded();
    void bootstrapProgressShown();
    // "New analysis" (its button, the File menu, Ctrl+N): the owner closes
    // this analysis and opens a window in the start state.
    void newAnalysisRequested();

protected:
    void closeEvent(QCloseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    // The frames (main_window_layout.cpp): the page of the window holds them.
    QWidget* buildPage();
    QWidget* buildTitleGroup();
    QGroupBox* buildStepFrame();
    QGroupBox* buildFiguresFrame();
    QGroupBox* buildAuthorFrame();
    QPushButton* addButton(Command c, const QString& caption, const QString& objectName, const QString& tooltip = {});

    void applyState();
    void showHeadline(const std::vector<HeadlineValue>& values);
    // The life table with its bootstrap's SEs and intervals, once it has them.
    void showLifeTableBootstrap();
    void showIntroductionPanel(bool show);
    void showPicture();
    void hidePicture();
    QString randomQuote();
    // Runs a core command; a data error shows its message and ends the
    // program, an output or input error its message box. False on an error.
    bool guarded(const std::function<void()>& command);
    void reportProgramEnds(const std::string& title, const std::string& text, const std::string& detail);
    void endProgram();
    // Cancels and waits for the bootstrap and the comparison; closes the flow record.
    void endRuns();
    // The bootstrap on Kolmar's own same samples of the life table.
    void startLifeTableBootstrap();

    CohortStore& store_;
    Dialogs& dialogs_;
    CheckedAnswerDialogs bootDialogs_; // the bootstrap's questions, B and n checked
    WindowHub& hub_;
    session::Session session_;
    CommandState state_;
    Greeting greeting_;
    IntroductionOnce introOnce_;
    QElapsedTimer sinceStart_;
    std::function<double()> uniform_;
    std::function<bool(const QString&)> openFile_;
    std::mt19937 random_;

    QMap<Command, QAbstractButton*> buttons_;
    QPushButton* newAnalysis_ = nullptr;
    HeadlinePanel* headline_ = nullptr;
    GraphFrame* graph_ = nullptr;
    BootstrapStatusPanel* status_ = nullptr;
    ClickLabel* title_ = nullptr;
    ClickLabel* quote_ = nullptr;
    ClickLabel* time_ = nullptr;
    bool pictureShown_ = true;
    charts::ChartModel curveModel_;
    PreyQuizWindow* quiz_ = nullptr;
    QTimer* timer_ = nullptr;

    BootstrapJob* job_ = nullptr;
    bool shutDown_ = false;
};

} // namespace kolmar::ui
