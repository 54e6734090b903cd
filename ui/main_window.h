// The main window Form1: the numbered steps, the result boxes of the Basic
// Run, the charts, the buttons of the figures, tables and information
// windows, the greeting, the clock and the quotations.
#pragma once

#include <QWidget>

#include "input/dialogs.h"
#include "store/cohort_store.h"

namespace kolmar::ui {

class WindowHub;

class MainWindow : public QWidget {
    Q_OBJECT
public:
    MainWindow(CohortStore& store, Dialogs& dialogs, WindowHub& hub, QWidget* parent = nullptr);

private:
    CohortStore& store_;
    Dialogs& dialogs_;
    WindowHub& hub_;
};

} // namespace kolmar::ui
