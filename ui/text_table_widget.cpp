/*
 * Shows a text table in a grid whose first row and column serve as headings. These are ordinary
 * cells, so prepareHeadingGrid hides the grid's own headers, and fillHeadingGrid can then replace
 * the contents repeatedly.
 */
#include "ui/text_table_widget.h"

#include <QHeaderView>
#include <QTableWidget>

#include "ui/store_text.h"

namespace kolmar::ui {

void prepareHeadingGrid(QTableWidget* grid)
{
    grid->horizontalHeader()->hide();
    grid->verticalHeader()->hide();
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // The hidden header still sets the row height.
    grid->verticalHeader()->setDefaultSectionSize(grid->fontMetrics().height() + 6);
}

void fillHeadingGrid(QTableWidget* grid, const TextTable& table)
{
    grid->clear();
    grid->setRowCount(table.rows());
    grid->setColumnCount(table.cols());

    QFont headingFont = grid->font();
    headingFont.setBold(true);
    const QBrush headingBack = grid->palette().button();
    for (int r = 0; r < table.rows(); ++r) {
        for (int c = 0; c < table.cols(); ++c) {
            auto* item = new QTableWidgetItem(storeText(table.at(r, c)));
            item->setTextAlignment(Qt::AlignCenter);
            item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
            if (r == 0 || c == 0) {
                item->setFont(headingFont);
                item->setBackground(headingBack);
            }
            // The grid takes ownership of the item.
            grid->setItem(r, c, item);
        }
    }
    grid->resizeColumnsToContents();
    // A column fitted to 40 pixels becomes 64; one fitted to 80 becomes 92.
    for (int c = 0; c < table.cols(); ++c)
        grid->setColumnWidth(c, std::max(grid->columnWidth(c) + 12, 64));
}

} // namespace kolmar::ui
