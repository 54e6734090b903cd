// SPDX-License-Identifier: GPL-3.0-or-later
// "New analysis" on the main window: the File menu (New analysis, Ctrl+N;
// Quit), its button among the main window's buttons, and the shortcut.
// Each asks the window's owner (AnalysisWindows) to close the analysis.
#pragma once

#include <QObject>

class QPushButton;
class QWidget;

namespace kolmar::ui {

inline constexpr const char* kNewAnalysisCaption = "New analysis";

class NewAnalysisAction : public QObject {
    Q_OBJECT
public:
    // Puts the menu bar on the window's layout and the shortcut on the window.
    NewAnalysisAction(QWidget& window, QPushButton& button);

signals:
    void triggered();
    void quitTriggered();
};

} // namespace kolmar::ui
