// SPDX-License-Identifier: GPL-3.0-or-later
// The life-table window: the parameters of the two-sex life table from the
// eggs (r, λ, R0, T, GRR, the mean fecundities, APOP, TPOP, the oviposition
// days) and, on the pages of a tab control, the tables of l(x), m(x),
// l(x)m(x), R(x) and of f(x,j), e(x,j), v(x,j), a(x,j), each copied as
// tab-separated text (Ctrl+C, or the menu) or saved as a comma-separated
// file; and the charts of l(x), m(x), l(x)m(x) and of e(x,j), v(x,j), saved
// as PNG, SVG or PDF from their menus like the main window's.
#pragma once

#include <array>

#include "session/views.h"
#include "ui/app/secondary_window.h"

class QTabWidget;
class QTableWidget;

namespace kolmar::charts {
class ChartWidget;
}

namespace kolmar::ui {

inline constexpr int kLifeTableTableCount = 6;
inline constexpr int kLifeTableChartCount = 3;

class LifeTableWindow : public SecondaryWindow {
    Q_OBJECT
public:
    explicit LifeTableWindow(WindowHub& hub);

    // Shows the hub's latest life table (and its bootstrap's intervals), or
    // says that there is none yet.
    void load() override;
    bool showsResults() const override { return true; }

    QTabWidget* tabs() const { return tabs_; }
    // Table k = 0..5: its grid, its tab-separated text, its CSV file.
    QTableWidget* grid(int k) const { return grids_[static_cast<std::size_t>(k)]; }
    QString tableText(int k) const;
    void copyTable(int k);
    bool saveTableCsv(int k, const QString& path) const;
    charts::ChartWidget* chart(int k) const { return charts_[static_cast<std::size_t>(k)]; }

private:
    void showGridMenu(int k, const QPoint& at);
    void askAndSaveTableCsv(int k);

    QTabWidget* tabs_ = nullptr;
    std::array<QTableWidget*, kLifeTableTableCount> grids_{};
    std::array<TextTable, kLifeTableTableCount> tables_{};
    std::array<std::string, kLifeTableTableCount> captions_{};
    std::array<charts::ChartWidget*, kLifeTableChartCount> charts_{};
};

} // namespace kolmar::ui
