// SPDX-License-Identifier: GPL-3.0-or-later
// The projection window: the population and its consumption projected from
// the life table over the horizon, as the session makes them
// (session/projection.h, session/projection_views.h). The projection runs
// on a worker thread with its progress and Cancel; then the window shows
// the start, the figures at the horizon (with their 95% bands after the
// bootstrap), the tables every 10 days, by stage and of the consumption
// (rounded, every digit in the tooltip, Copy and CSV), and the charts of
// N_j(t) (log scale or linear), N(t), C(t) and the cumulative consumption,
// the bands shaded, saved as PNG, SVG or PDF from their menus.
#pragma once

#include <QPointer>
#include <array>
#include <atomic>
#include <memory>
#include <optional>

#include "session/projection.h"
#include "session/projection_views.h"
#include "ui/app/secondary_window.h"

class QCheckBox;
class QLabel;
class QProgressBar;
class QPushButton;
class QTabWidget;
class QTableWidget;
class QThread;

namespace kolmar::charts {
class ChartWidget;
}

namespace kolmar::ui {

inline constexpr int kProjectionChartCount = 4;

class ProjectionWindow : public SecondaryWindow {
    Q_OBJECT
public:
    explicit ProjectionWindow(WindowHub& hub);
    ~ProjectionWindow() override;

    // Projects the cohort from its life table t (made from the eggs) on a
    // worker thread; false while a projection runs.
    bool start(const LifeTable& t, const EggSchedule& eggs, const session::ProjectionAnswers& answers,
               std::optional<std::uint64_t> seed, int threads = 0);
    void cancel();
    bool running() const { return thread_ != nullptr; }
    // Waits until a running projection has ended (tests, the screenshots).
    void waitForEnd();

    const std::optional<session::ProjectionResult>& result() const { return result_; }
    QLabel* message() const { return message_; }
    // The figures at the horizon as shown: one line each, "label: value (95% band lower to upper)".
    QString figuresText() const;
    QWidget* figures() const { return figures_; }
    QProgressBar* progress() const { return progress_; }
    QPushButton* cancelButton() const { return cancel_; }
    QTabWidget* tabs() const { return tabs_; }
    QCheckBox* logScale() const { return log_; }
    QTableWidget* grid(int k) const { return grids_[static_cast<std::size_t>(k)]; }
    QString tableText(int k) const;
    void copyTable(int k);
    bool saveTableCsv(int k, const QString& path) const;
    charts::ChartWidget* chart(int k) const { return charts_[static_cast<std::size_t>(k)]; }

signals:
    void ended();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void showProgress(int done, int total);
    void finished(unsigned run);
    void showResult();
    void drawCharts();
    void showGridMenu(int k, const QPoint& at);
    void askAndSaveTableCsv(int k);

    struct Outcome {
        std::optional<session::ProjectionResult> result;
        std::string fault;
        bool cancelled = false;
    };
    QThread* thread_ = nullptr;
    unsigned run_ = 0;
    std::atomic<bool> cancelFlag_{false};
    std::shared_ptr<Outcome> outcome_;
    LifeTable table_;
    std::optional<session::ProjectionResult> result_;
    std::vector<session::ProjectionTable> tables_;

    QLabel* message_ = nullptr;
    QWidget* figures_ = nullptr;
    QLabel* start_ = nullptr;
    QProgressBar* progress_ = nullptr;
    QPushButton* cancel_ = nullptr;
    QTabWidget* tabs_ = nullptr;
    QCheckBox* log_ = nullptr;
    std::array<QTableWidget*, session::kProjectionTableCount> grids_{};
    std::array<charts::ChartWidget*, kProjectionChartCount> charts_{};
};

} // namespace kolmar::ui
