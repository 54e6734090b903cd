// SPDX-License-Identifier: GPL-3.0-or-later
// The results window: ten tables of the Basic Run on the pages of a tab
// control (s(x,j), g(x,j), d(x,j), c(x,j), the stage consumption and duration
// means, l(x), c(x), l(x)c(x) and the mean total consumption). Every table
// can be copied as tab-separated text and saved as a comma-separated file.
#pragma once

#include <array>

#include "session/views.h"
#include "ui/app/secondary_window.h"

class QTabWidget;
class QTableWidget;

namespace kolmar::ui {

class ResultWindow : public SecondaryWindow {
    Q_OBJECT
public:
    explicit ResultWindow(WindowHub& hub);

    // Fills the ten grids from the store and selects the last page.
    void load() override;
    bool showsResults() const override { return true; }

    QTabWidget* tabs() const { return tabs_; }
    // The grid of page 1..10.
    QTableWidget* grid(int page) const;

    // The selected cells of a page (the rectangle around them, cells outside
    // the selection empty) and the whole page, tab-separated.
    QString selectionText(int page) const;
    QString pageText(int page) const;
    // Both placed on the clipboard.
    void copySelection(int page);
    void copyPage(int page);
    // Writes the page as a comma-separated file, whole or not at all.
    bool savePageCsv(int page, const QString& path) const;

private:
    void fillGrid(int page);
    void showGridMenu(int page, const QPoint& at);
    void askAndSavePageCsv(int page);

    QTabWidget* tabs_ = nullptr;
    std::array<QTableWidget*, kResultPageCount> grids_{};
    std::array<TextTable, kResultPageCount> pages_{};
};

} // namespace kolmar::ui
