// SPDX-License-Identifier: GPL-3.0-or-later
// A grid control showing a table of texts whose row 0 and column 0 are its
// headings: the headings drawn like fixed header cells, every cell centred
// and read-only.
#pragma once

#include <functional>

#include <QTableWidget>

#include "session/views.h"

class QPoint;
class QString;

namespace kolmar::ui {

// A heading grid with a context menu of its own; Ctrl+C calls `copy`.
class CopyingGrid : public QTableWidget {
public:
    CopyingGrid(std::function<void()> copy, QWidget* parent);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    std::function<void()> copy_;
};

// Hides the grid's own headers and makes it read-only.
void prepareHeadingGrid(QTableWidget* grid);

// Replaces the grid's cells by the table's.
void fillHeadingGrid(QTableWidget* grid, const TextTable& table);

// The context menu of a table's grid at `at`: "Copy table" (Ctrl+C) and
// "Save table as CSV...".
void showTableMenu(QTableWidget* grid, const QPoint& at, const std::function<void()>& copy,
                   const std::function<void()>& saveCsv);

// Writes the table as a comma-separated file, whole or not at all.
bool saveTableCsv(const TextTable& table, const QString& path);

// Asks where to save a comma-separated file (offering `suggested`) and saves it
// there with `save`; a file that cannot be written is said in a message box
// titled `title`, as is the dialog.
void askAndSaveCsv(QWidget* parent, const QString& title, const QString& suggested,
                   const std::function<bool(const QString&)>& save);

} // namespace kolmar::ui
