// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/main/new_analysis_action.h"

#include <QAction>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QWidget>

namespace kolmar::ui {

NewAnalysisAction::NewAnalysisAction(QWidget& window, QPushButton& button) : QObject(&window)
{
    auto* bar = new QMenuBar(&window);
    bar->setObjectName(QStringLiteral("menuBar"));
    QMenu* file = bar->addMenu(tr("&File"));
    file->setObjectName(QStringLiteral("menuFile"));
    QAction* start = file->addAction(tr("&New analysis"));
    start->setObjectName(QStringLiteral("actNewAnalysis"));
    start->setShortcut(QKeySequence::New);
    start->setShortcutContext(Qt::WindowShortcut);
    start->setToolTip(tr("Close this analysis and start again with another data file"));
    file->addSeparator();
    QAction* quit = file->addAction(tr("&Quit"));
    quit->setObjectName(QStringLiteral("actQuit"));
    // The shortcut works wherever the focus is in the window.
    window.addAction(start);
    if (window.layout())
        window.layout()->setMenuBar(bar);
    button.setToolTip(start->toolTip() + QStringLiteral(" (Ctrl+N)"));
    connect(start, &QAction::triggered, this, &NewAnalysisAction::triggered);
    connect(&button, &QPushButton::clicked, this, &NewAnalysisAction::triggered);
    connect(quit, &QAction::triggered, this, &NewAnalysisAction::quitTriggered);
}

} // namespace kolmar::ui
