// SPDX-License-Identifier: GPL-3.0-or-later
// `kolmar --screenshots DIR`: every window and chart state saved as a PNG
// with a text dump beside it (the caption and every visible text: labels,
// buttons with their enabled state, text boxes, tab captions, grid cells row
// by row, chart titles, axes and series).
#pragma once

#include <QString>
#include <QStringList>

class QWidget;

namespace kolmar::ui {

class WindowHub;

// The visible texts of a window, one per line.
QString dumpWidgetText(QWidget* window);

class ScreenshotSession {
public:
    explicit ScreenshotSession(QString dir) : dir_(std::move(dir)) {}

    // Saves DIR/NN_name.png and DIR/NN_name.txt (NN: the running number).
    void capture(QWidget* window, const QString& name);
    const QStringList& written() const { return written_; }
    QString dir() const { return dir_; }

private:
    QString dir_;
    int count_ = 0;
    QStringList written_;
};

// Shows the window, lets it lay out and paint.
void settle(QWidget* window);

// The window groups' own states, each captured with the session.
void captureResultWindows(ScreenshotSession& session, WindowHub& hub);
void captureInformationWindows(ScreenshotSession& session, WindowHub& hub);

// The whole script: the bundled example through every step. Returns the
// program's exit status.
int runScreenshots(const QString& dir);

} // namespace kolmar::ui
