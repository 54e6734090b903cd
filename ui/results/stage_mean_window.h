// SPDX-License-Identifier: GPL-3.0-or-later
// The table of stage means and their standard errors: the mean development
// time of each stage, over the individuals that completed it.
#pragma once

#include "ui/app/secondary_window.h"

class QLabel;
class QTableWidget;

namespace kolmar::ui {

class StageMeanWindow : public SecondaryWindow {
    Q_OBJECT
public:
    explicit StageMeanWindow(WindowHub& hub);

    void load() override;
    bool showsResults() const override { return true; }

    QTableWidget* table() const { return table_; }
    QLabel* heading() const { return heading_; }

private:
    QLabel* heading_ = nullptr;
    QTableWidget* table_ = nullptr;
};

} // namespace kolmar::ui
