// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/results/text_table_widget.h"

#include <QSaveFile>

#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMenu>
#include <QMessageBox>
#include <QTableWidget>

#include "ui/app/store_text.h"

namespace kolmar::ui {

// Draws a TextTable in a grid with fixed headings, and offers the copying and saving that go with
// it. prepareHeadingGrid() sets up the look once, and CopyingGrid calls it for itself;
// fillHeadingGrid() may then be called again for each new table. Saving is split in two:
// askAndSaveCsv() asks for the path and reports a failure, and the function it is given does the
// writing, for which saveTableCsv() is at hand.
CopyingGrid::CopyingGrid(std::function<void()> copy, QWidget* parent) : QTableWidget(parent), copy_(std::move(copy))
{
    prepareHeadingGrid(this);
    setContextMenuPolicy(Qt::CustomContextMenu);
}

void CopyingGrid::keyPressEvent(QKeyEvent* event)
{
    // Caught before the base class sees it, since an item view's own copy takes just the current
    // cell.
    if (event->matches(QKeySequence::Copy)) {
        copy_();
        event->accept();
        return;
    }
    QTableWidget::keyPressEvent(event);
}

// Row 0 is shown as the grid's column header, so the headings stay in view
// while the ages scroll; the row itself keeps its cells (copies and dumps
// read them) but is hidden. Column 0 is drawn like a header column.
void prepareHeadingGrid(QTableWidget* grid)
{
    grid->verticalHeader()->hide();
    QFont headingFont = grid->horizontalHeader()->font();
    headingFont.setBold(true);
    grid->horizontalHeader()->setFont(headingFont);
    grid->horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);
    grid->horizontalHeader()->setHighlightSections(false);
    grid->horizontalHeader()->setSectionsClickable(false);
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // The vertical header is hidden but still sets the height of the rows: the text's height and 6
    // pixels more.
    grid->verticalHeader()->setDefaultSectionSize(grid->fontMetrics().height() + 6);
}

void fillHeadingGrid(QTableWidget* grid, const TextTable& table)
{
    // clear() drops the items and headings but keeps the row and column counts, so both are set
    // anew for the table.
    grid->clear();
    grid->setRowCount(table.rows());
    grid->setColumnCount(table.cols());

    QFont headingFont = grid->font();
    headingFont.setBold(true);
    const QBrush headingBack = grid->palette().button();
    QStringList headings;
    for (int r = 0; r < table.rows(); ++r) {
        for (int c = 0; c < table.cols(); ++c) {
            const QString text = storeText(table.at(r, c));
            auto* item = new QTableWidgetItem(text);
            item->setTextAlignment(Qt::AlignCenter);
            // Leaving out the editable flag makes the cell read-only, while it can still be
            // selected for copying.
            item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
            // A rounded number keeps its full value in sight on hovering.
            if (table.rounded(r, c))
                item->setToolTip(storeText(table.full(r, c)));
            if (r == 0 || c == 0) {
                item->setFont(headingFont);
                item->setBackground(headingBack);
            }
            // The grid takes ownership of the item and deletes it on the next clear().
            grid->setItem(r, c, item);
            if (r == 0)
                headings << text;
        }
    }
    grid->setHorizontalHeaderLabels(headings);
    // Its texts now stand in the column header, so showing row 0 too would repeat them.
    grid->setRowHidden(0, table.rows() > 0);
    grid->resizeColumnsToContents();
    // Each column gets 12 pixels of room and at least 64 in all: a fitted width of 70 becomes 82,
    // one of 40 becomes 64.
    for (int c = 0; c < table.cols(); ++c)
        grid->setColumnWidth(c, std::max(grid->columnWidth(c) + 12, 64));
}

bool saveTableCsv(const TextTable& table, const QString& path)
{
    if (path.isEmpty())
        return false;
    const std::string bytes = commaSeparated(table);
    // QSaveFile writes to a temporary file and puts it in place at commit(), so an older file at
    // this path survives a failed save.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    // A short write counts as a failure too; a part of the table must not replace the older file.
    if (file.write(bytes.data(), static_cast<qint64>(bytes.size())) != static_cast<qint64>(bytes.size())) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

void showTableMenu(QTableWidget* grid, const QPoint& at, const std::function<void()>& copy,
                   const std::function<void()>& saveCsv)
{
    QMenu menu(grid);
    QAction* copyAction = menu.addAction(QCoreApplication::translate("TableMenu", "Copy table"), copy);
    copyAction->setShortcut(QKeySequence::Copy);
    menu.addSeparator();
    menu.addAction(QCoreApplication::translate("TableMenu", "Save table as CSV..."), saveCsv);
    menu.exec(grid->viewport()->mapToGlobal(at));
}

void askAndSaveCsv(QWidget* parent, const QString& title, const QString& suggested,
                   const std::function<bool(const QString&)>& save)
{
    const QString path = QFileDialog::getSaveFileName(
        parent, title, suggested, QCoreApplication::translate("TableMenu", "Comma-separated files (*.csv);;All files (*)"));
    // An empty path means that the dialog was cancelled, which is no failure and gets no message.
    if (path.isEmpty())
        return;
    if (!save(path))
        QMessageBox::warning(parent, title,
                             QCoreApplication::translate("TableMenu", "The file %1 could not be written.")
                                 .arg(QDir::toNativeSeparators(path)));
}

} // namespace kolmar::ui
