// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/results/stage_mean_window.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "session/views.h"
#include "ui/app/store_text.h"
#include "ui/app/window_hub.h"
#include "ui/app/window_printer.h"
#include "ui/results/text_table_widget.h"

namespace kolmar::ui {

// Shows the table of stage means under a title and a heading, in a grid that does not scroll. The
// constructor lays out the controls without data; load() then reads the store, fills the heading
// and the grid, and fixes the grid's size from the column widths and row heights that result. Each
// load works the size out again, so it follows the number of stages and the length of the texts.
StageMeanWindow::StageMeanWindow(WindowHub& hub) : SecondaryWindow(hub, "stagmean", kStageMeanCaption)
{
    auto* title = new QLabel(tr(kStageMeanTitle), this);
    title->setObjectName("lblTitle");
    title->setAlignment(Qt::AlignCenter);
    QFont titleFont = title->font();
    titleFont.setBold(true);
    // The title follows the label's own font: 10 points become 14.
    titleFont.setPointSizeF(titleFont.pointSizeF() * 1.4);
    title->setFont(titleFont);

    heading_ = new QLabel(this);
    heading_->setObjectName("lblHeading");
    heading_->setWordWrap(true);

    table_ = new QTableWidget(this);
    table_->setObjectName("grdStageMeans");
    prepareHeadingGrid(table_);
    // With both scroll bars off, a cell beyond the grid's edge could not be reached by them, so
    // load() has to make the grid as large as its table.
    table_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    table_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    table_->setFocusPolicy(Qt::NoFocus);
    table_->setSelectionMode(QAbstractItemView::NoSelection);

    auto* ok = new QPushButton(tr("OK"), this);
    ok->setObjectName("cmdOK");
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, [this] { backToMain(); });
    auto* print = new QPushButton(tr("Print this page"), this);
    print->setObjectName("cmdPrint");
    connect(print, &QPushButton::clicked, this, [this] { printWindowImage(this); });

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(ok);
    buttons->addWidget(print);
    buttons->addStretch(1);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(title);
    layout->addWidget(heading_);
    layout->addWidget(table_, 0, Qt::AlignHCenter);
    layout->addStretch(1);
    layout->addLayout(buttons);
}

void StageMeanWindow::load()
{
    const CohortStore& s = hub().store();
    heading_->setText(storeText(stageMeanHeading(s)));
    const TextTable t = stageMeanTable(s);
    fillHeadingGrid(table_, t);
    // fillHeadingGrid() has just fitted the columns to their texts; this only widens them. A first
    // column of 100 becomes 120, while a later one of 104 stays. It must come before the widths
    // are summed.
    table_->setColumnWidth(0, std::max(table_->columnWidth(0), 120));
    for (int c = 1; c < t.cols(); ++c)
        table_->setColumnWidth(c, std::max(table_->columnWidth(c), 90));

    // The whole table is shown, without scrolling.
    int width = 2 * table_->frameWidth();
    // The header stands in for row 0, which is hidden, so its height is added here and the rows
    // are summed from 1. The frame counts twice, for the two edges.
    int height = 2 * table_->frameWidth() + table_->horizontalHeader()->sizeHint().height();
    for (int c = 0; c < t.cols(); ++c)
        width += table_->columnWidth(c);
    for (int r = 1; r < t.rows(); ++r)
        height += table_->rowHeight(r);
    // Widths of 120, 90 and 90 with a frame of 1 make the grid 302 wide.
    table_->setFixedSize(width, height);
}

} // namespace kolmar::ui
