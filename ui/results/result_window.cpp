// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/results/result_window.h"

#include <functional>

#include <QApplication>
#include <QClipboard>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QSaveFile>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

#include "ui/app/store_text.h"
#include "ui/results/text_table_widget.h"
#include "ui/app/window_hub.h"

namespace kolmar::ui {

ResultWindow::ResultWindow(WindowHub& hub) : SecondaryWindow(hub, "ResultFm", "Results")
{
    tabs_ = new QTabWidget(this);
    tabs_->setObjectName("SSTab1");
    for (int page = 1; page <= kResultPageCount; ++page) {
        auto* grid = new CopyingGrid([this, page] { copySelection(page); }, tabs_);
        grid->setSelectionMode(QAbstractItemView::ExtendedSelection);
        grid->setObjectName(QStringLiteral("MSFlexGrid%1").arg(page));
        connect(grid, &QWidget::customContextMenuRequested, this,
                [this, page](const QPoint& at) { showGridMenu(page, at); });
        grids_[static_cast<std::size_t>(page - 1)] = grid;
        tabs_->addTab(grid, QString::fromStdString(resultPageCaption(page)));
    }

    auto* info = new QLabel(tr("For more information, please check the output file."), this);
    info->setObjectName("lblInfo");
    auto* back = new QPushButton(tr("Back to the mainform"), this);
    back->setObjectName("cmdBack");
    connect(back, &QPushButton::clicked, this, [this] { backToMain(); });

    auto* bottom = new QHBoxLayout;
    bottom->addWidget(info, 1);
    bottom->addWidget(back);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(tabs_, 1);
    layout->addLayout(bottom);
    resize(1100, 620);
}

QTableWidget* ResultWindow::grid(int page) const
{
    return page >= 1 && page <= kResultPageCount ? grids_[static_cast<std::size_t>(page - 1)] : nullptr;
}

void ResultWindow::load()
{
    // Loaded again on showing, the window keeps the page in sight; loaded
    // anew (first, or after a close by the frame) it opens on its first page.
    const int page = needsLoad() ? kMeanConsumptionPage - 1 : tabs_->currentIndex();
    for (int p = 1; p <= kResultPageCount; ++p) {
        pages_[static_cast<std::size_t>(p - 1)] = resultPageTable(hub().store(), p);
        fillGrid(p);
    }
    tabs_->setCurrentIndex(page);
}

void ResultWindow::fillGrid(int page)
{
    fillHeadingGrid(grid(page), pages_[static_cast<std::size_t>(page - 1)]);
}

QString ResultWindow::selectionText(int page) const
{
    const QTableWidget* g = grid(page);
    const QList<QTableWidgetSelectionRange> ranges = g ? g->selectedRanges() : QList<QTableWidgetSelectionRange>();
    if (ranges.isEmpty())
        return {};
    int top = ranges.first().topRow(), left = ranges.first().leftColumn();
    int bottom = ranges.first().bottomRow(), right = ranges.first().rightColumn();
    for (const auto& r : ranges) {
        top = std::min(top, r.topRow());
        left = std::min(left, r.leftColumn());
        bottom = std::max(bottom, r.bottomRow());
        right = std::max(right, r.rightColumn());
    }
    const TextTable& page_ = pages_[static_cast<std::size_t>(page - 1)];
    TextTable part(bottom - top + 1, right - left + 1);
    for (const auto& r : ranges)
        for (int row = r.topRow(); row <= r.bottomRow(); ++row)
            for (int col = r.leftColumn(); col <= r.rightColumn(); ++col)
                if (row < page_.rows() && col < page_.cols())
                    part.at(row - top, col - left) = page_.at(row, col);
    return storeText(tabSeparated(part));
}

QString ResultWindow::pageText(int page) const
{
    if (page < 1 || page > kResultPageCount)
        return {};
    return storeText(tabSeparated(pages_[static_cast<std::size_t>(page - 1)]));
}

void ResultWindow::copySelection(int page)
{
    const QString text = selectionText(page);
    if (!text.isEmpty())
        QApplication::clipboard()->setText(text);
}

void ResultWindow::copyPage(int page)
{
    QApplication::clipboard()->setText(pageText(page));
}

bool ResultWindow::savePageCsv(int page, const QString& path) const
{
    if (page < 1 || page > kResultPageCount)
        return false;
    return saveTableCsv(pages_[static_cast<std::size_t>(page - 1)], path);
}

void ResultWindow::showGridMenu(int page, const QPoint& at)
{
    QTableWidget* g = grid(page);
    QMenu menu(g);
    QAction* copy = menu.addAction(tr("Copy"), this, [this, page] { copySelection(page); });
    copy->setShortcut(QKeySequence::Copy);
    copy->setEnabled(!g->selectedRanges().isEmpty());
    menu.addAction(tr("Copy page"), this, [this, page] { copyPage(page); });
    menu.addSeparator();
    menu.addAction(tr("Save page as CSV..."), this, [this, page] { askAndSavePageCsv(page); });
    menu.exec(g->viewport()->mapToGlobal(at));
}

void ResultWindow::askAndSavePageCsv(int page)
{
    QString suggested = QString::fromStdString(hub().store().OutputBase);
    suggested += QStringLiteral("_") + QString::fromStdString(captionFileName(resultPageCaption(page))) +
                 QStringLiteral(".csv");
    askAndSaveCsv(this, tr("Save page as CSV"), suggested,
                  [this, page](const QString& path) { return savePageCsv(page, path); });
}

} // namespace kolmar::ui
