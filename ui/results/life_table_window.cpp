// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/results/life_table_window.h"

#include <QApplication>
#include <QClipboard>
#include <QGridLayout>
#include <QKeyEvent>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

#include "charts/chart_widget.h"
#include "charts/population_charts.h"
#include "session/life_table_view.h"
#include "session/views.h"
#include "ui/app/store_text.h"
#include "ui/app/window_hub.h"
#include "ui/results/text_table_widget.h"

namespace kolmar::ui {

namespace {

constexpr LifeTableGrid kGrids[] = {LifeTableGrid::Fecundity, LifeTableGrid::Expectancy,
                                    LifeTableGrid::ReproductiveValue, LifeTableGrid::StableDistribution};
constexpr charts::PopulationChart kCharts[] = {charts::PopulationChart::LxMx, charts::PopulationChart::Exj,
                                               charts::PopulationChart::Vxj};

} // namespace

LifeTableWindow::LifeTableWindow(WindowHub& hub) : SecondaryWindow(hub, "LifeTable", kLifeTableTitle)
{
    tabs_ = new QTabWidget(this);
    tabs_->setObjectName("tabLifeTable");
    captions_ = {"Parameters", "l(x), m(x), l(x)m(x), R(x)", lifeTableGridCaption(kGrids[0]),
                 lifeTableGridCaption(kGrids[1]), lifeTableGridCaption(kGrids[2]), lifeTableGridCaption(kGrids[3])};
    for (int k = 0; k < kLifeTableTableCount; ++k) {
        auto* grid = new CopyingGrid([this, k] { copyTable(k); }, tabs_);
        grid->setObjectName(QStringLiteral("grdLifeTable%1").arg(k));
        connect(grid, &QWidget::customContextMenuRequested, this, [this, k](const QPoint& at) { showGridMenu(k, at); });
        grids_[static_cast<std::size_t>(k)] = grid;
        // The tab shows the symbols ("f(x,j)"), its tooltip the whole
        // caption: every tab stays in view, the charts' too.
        const QString caption = QString::fromStdString(captions_[static_cast<std::size_t>(k)]);
        const int tab = tabs_->addTab(grid, caption.section(QStringLiteral(": "), 0, 0));
        tabs_->setTabToolTip(tab, caption);
    }
    auto* chartPage = new QWidget(tabs_);
    chartPage->setObjectName("pageLifeTableCharts");
    auto* chartGrid = new QGridLayout(chartPage);
    for (int k = 0; k < kLifeTableChartCount; ++k) {
        auto* chart = new charts::ChartWidget(chartPage);
        chart->setObjectName(QStringLiteral("chartLifeTable%1").arg(k));
        chart->setMinimumSize(300, 220);
        charts_[static_cast<std::size_t>(k)] = chart;
        chartGrid->addWidget(chart, k / 2, k % 2);
    }
    tabs_->setTabToolTip(tabs_->addTab(chartPage, tr("Charts")),
                         tr("l(x), m(x) and l(x)m(x); e(x,j); v(x,j)"));
    setContentAndButtons(tabs_, {backButton(tr("Back to the mainform"))});
    resize(1000, 640);
}

void LifeTableWindow::load()
{
    const CohortStore& s = hub().store();
    const ShownLifeTable& shown = hub().lifeTable();
    if (!shown.table) {
        TextTable none(2, 1);
        none.at(0, 0) = "Life table";
        none.at(1, 0) = "No life table yet: run step 3b, the life table from the fecundity file.";
        for (int k = 0; k < kLifeTableTableCount; ++k) {
            tables_[static_cast<std::size_t>(k)] = none;
            fillHeadingGrid(grid(k), none);
        }
        for (int k = 0; k < kLifeTableChartCount; ++k)
            chart(k)->render(charts::ChartModel{});
        return;
    }
    const LifeTable& table = *shown.table;
    tables_[0] = lifeTableParameterTable(table, shown.intervals);
    tables_[1] = lifeTableAgeTable(table);
    for (std::size_t g = 0; g < std::size(kGrids); ++g)
        tables_[g + 2] = lifeTableGridTable(s, table, kGrids[g]);
    for (int k = 0; k < kLifeTableTableCount; ++k)
        fillHeadingGrid(grid(k), tables_[static_cast<std::size_t>(k)]);
    for (int k = 0; k < kLifeTableChartCount; ++k) {
        charts::ChartModel model;
        charts::drawPopulationChart(model, s, table, kCharts[k]);
        chart(k)->setFileNameBase(s.OutputBase);
        chart(k)->render(model);
    }
}

QString LifeTableWindow::tableText(int k) const
{
    return storeText(tabSeparated(tables_[static_cast<std::size_t>(k)]));
}

void LifeTableWindow::copyTable(int k)
{
    QApplication::clipboard()->setText(tableText(k));
}

bool LifeTableWindow::saveTableCsv(int k, const QString& path) const
{
    return ui::saveTableCsv(tables_[static_cast<std::size_t>(k)], path);
}

void LifeTableWindow::showGridMenu(int k, const QPoint& at)
{
    showTableMenu(grid(k), at, [this, k] { copyTable(k); }, [this, k] { askAndSaveTableCsv(k); });
}

void LifeTableWindow::askAndSaveTableCsv(int k)
{
    const QString suggested = QString::fromStdString(hub().store().OutputBase) + QStringLiteral("_") +
                              QString::fromStdString(captionFileName(captions_[static_cast<std::size_t>(k)])) +
                              QStringLiteral(".csv");
    askAndSaveCsv(this, tr("Save table as CSV"), suggested, [this, k](const QString& path) { return saveTableCsv(k, path); });
}

} // namespace kolmar::ui
