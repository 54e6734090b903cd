// The main window Form1: the numbered steps (open data file, Basic Run, the
// finite predation rate from the companion life table, the bootstrap), the
// six headline values of the Basic Run with Qp and Pc, the curve chart with
// its click cycle, the buttons of the figures, tables and information
// windows, and the greeting, clock and quotations. Every command calls the
// core function that kolmar-cli calls; the bootstrap runs on worker threads.
#pragma once

#include <QDateTime>
#include <QElapsedTimer>
#include <QMap>
#include <QPointer>
#include <QWidget>
#include <atomic>
#include <functional>
#include <memory>
#include <random>

#include "charts/chart_model.h"
#include "charts/life_table_charts.h"
#include "input/dialogs.h"
#include "store/cohort_store.h"
#include "ui/main/command_state.h"
#include "ui/main/greeting.h"

class QAbstractButton;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QThread;
class QTimer;
class QGroupBox;

namespace kolmar {
struct BootstrapProgress;
struct BootstrapStart;
}

namespace kolmar::charts {
class ChartWidget;
}

namespace kolmar::ui {

class ClickLabel;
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
    void changePrecision();
    void splitTimeUnit();
    void pairedTest();
    void quit();
    void drawChart(charts::CurveChart which);
    void chartClicked();

    const CommandState& commandState() const { return state_; }
    QAbstractButton* button(Command c) const { return buttons_.value(c); }
    QLineEdit* resultBox(const QString& name) const;
    charts::ChartWidget* curveChart() const { return curveChart_; }
    charts::ChartWidget* frequencyChart() const { return frequencyChart_; }
    const charts::ChartModel& curveModel() const { return curveModel_; }
    PreyQuizWindow* quizWindow() const { return quiz_; }
    QLabel* greetingLabel() const;
    QLabel* introductionPanel() const;
    QLabel* bootMessageLabel() const { return bootMsg_; }
    bool bootstrapRunning() const { return bootThread_ != nullptr; }
    // Waits until a running bootstrap has ended (tests and the end of the program).
    void waitForBootstrap();

    // The timer's work, callable with a given hour and time (tests).
    void timerTick();
    Greeting& greeting() { return greeting_; }
    // A source of uniform numbers in [0, 1) for the first chart and the
    // quotations (tests give their own).
    void setRandomSource(std::function<double()> uniform) { uniform_ = std::move(uniform); }
    // Worker threads of the bootstrap (0: one per core) and its seed (tests).
    void setBootstrapThreads(int threads) { bootThreads_ = threads; }
    void setBootstrapSeed(std::uint64_t seed) { bootSeed_ = seed; hasBootSeed_ = true; }

signals:
    void bootstrapEnded();
    void bootstrapProgressShown();

protected:
    void closeEvent(QCloseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    QWidget* buildTitleGroup();
    QGroupBox* buildStepFrame();
    QGroupBox* buildResultFrame();
    QGroupBox* buildFiguresFrame();
    QGroupBox* buildGraphFrame();
    QGroupBox* buildAuthorFrame();
    QPushButton* addButton(Command c, const QString& caption, const QString& objectName, const QString& tooltip = {});
    void applyState();
    void showHeadline();
    void showIntroductionPanel(bool show);
    void showPicture();
    void hidePicture();
    QString randomQuote();
    // Runs a core command; a data error shows its message and ends the
    // program, an output or input error its message box. False on an error.
    bool guarded(const std::function<void()>& command);
    void reportProgramEnds(const std::string& title, const std::string& text, const std::string& detail);
    void reportError(const std::string& title, const std::string& text);
    void bootstrapStarted(const BootstrapStart& start);
    void bootstrapProgress(const BootstrapProgress& progress);
    void bootstrapFilesWritten();
    void bootstrapFinished();

    CohortStore& store_;
    Dialogs& dialogs_;
    WindowHub& hub_;
    CommandState state_;
    Greeting greeting_;
    IntroductionOnce introOnce_;
    QElapsedTimer sinceStart_;
    std::function<double()> uniform_;
    std::mt19937 random_;

    QMap<Command, QAbstractButton*> buttons_;
    QMap<QString, QLineEdit*> boxes_;
    ClickLabel* title_ = nullptr;
    QLabel* version_ = nullptr;
    ClickLabel* quote_ = nullptr;
    ClickLabel* hello_ = nullptr;
    ClickLabel* intro_ = nullptr;
    ClickLabel* picture_ = nullptr;
    bool pictureShown_ = true;
    ClickLabel* time_ = nullptr;
    ClickLabel* address_ = nullptr;
    QLabel* typeError_ = nullptr;
    QLabel* bootMsg_ = nullptr;
    QLabel* bootBegin_ = nullptr;
    QLabel* bootEnd_ = nullptr;
    QProgressBar* bootProgress_ = nullptr;
    QPushButton* bootCancel_ = nullptr;
    QLineEdit* dataFile_ = nullptr;
    charts::ChartWidget* curveChart_ = nullptr;
    charts::ChartWidget* frequencyChart_ = nullptr;
    charts::ChartModel curveModel_;
    charts::ChartModel frequencyModel_;
    PreyQuizWindow* quiz_ = nullptr;
    QTimer* timer_ = nullptr;

    // The running bootstrap.
    QThread* bootThread_ = nullptr;
    std::atomic<bool> bootCancelled_{false};
    std::unique_ptr<Dialogs> bootDialogs_;
    bool bootCompleted_ = false;
    bool bootYellow_ = true;
    int bootThreads_ = 0;
    std::uint64_t bootSeed_ = 0;
    bool hasBootSeed_ = false;
    QString bootResultQp_, bootResultPc_;
};

} // namespace kolmar::ui
