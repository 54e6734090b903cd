// SPDX-License-Identifier: GPL-3.0-or-later
// `kolmar --screenshots DIR`: every window and chart state saved as a PNG
// with a text dump beside it (the caption and every visible text: labels,
// buttons with their enabled state, text boxes, tab captions, grid cells row
// by row, chart titles, axes and series).
#pragma once

#include <QRect>
#include <QString>
#include <QStringList>

class QWidget;

namespace kolmar::ui {

class WindowHub;

// The visible texts of a window, one per line; each label ends in "[whole]"
// or "[cut]" (its text needs more room than it has), each text a chart draws
// (title, axis titles, tick labels, legend entries) is a line "chart text
// whole: ..." or "chart text elided: ...".
QString dumpWidgetText(QWidget* window);

class ScreenshotSession {
public:
    explicit ScreenshotSession(QString dir) : dir_(std::move(dir)) {}

    // Saves DIR/NN_name.png and DIR/NN_name.txt (NN: the running number).
    // On a screen (setScreen), the picture is the whole screen with the
    // window where it stands, cut at the screen's edges as a user sees it,
    // and the text names the window's place and whether it fits.
    // The window set by setOpeningSize is taken first at the size it opens
    // at (DIR/NN_name_opening.*), then as it stands.
    void capture(QWidget* window, const QString& name);
    void setScreen(const QRect& screen) { screen_ = screen; }
    void setOpeningSize(QWidget* window, const QSize& size)
    {
        opening_ = window;
        openingSize_ = size;
    }
    // The texts shown elided or cut, one line each ("name: line").
    const QStringList& elided() const { return elided_; }
    const QStringList& written() const { return written_; }
    // The windows that did not fit the screen, one line each.
    const QStringList& misfits() const { return misfits_; }
    QString dir() const { return dir_; }

private:
    void captureNow(QWidget* window, const QString& name);

    QString dir_;
    int count_ = 0;
    QRect screen_;
    QWidget* opening_ = nullptr;
    QSize openingSize_;
    QStringList elided_;
    QStringList written_;
    QStringList misfits_;
};

// Whether a text was cut short with "..." (or "…") to fit.
bool textElided(const QString& text);
// The lines of a text dump that record an elided chart text or a cut label.
QStringList elidedTexts(const QString& dump);

// Whether a window's frame lies within the screen, and whether its layout
// can be made that small; the text names what does not fit.
QString fitOnScreen(QWidget* window, const QRect& screen);

// "--screen WxH" (or "--screen=WxH") among the program's arguments; an
// invalid size when it is not there or not of that form.
QSize screenSizeArgument(int argc, char** argv);
// The offscreen platform gets one screen of `size` (a configuration file in
// `folder`), unless another platform was asked for.
void useOffscreenScreen(const QSize& size, const QString& folder);

// Shows the window, lets it lay out and paint.
void settle(QWidget* window);

// The window groups' own states, each captured with the session.
void captureResultWindows(ScreenshotSession& session, WindowHub& hub);
void captureInformationWindows(ScreenshotSession& session, WindowHub& hub);
// "Projection…" after the life table of window's cohort, with the bands after its bootstrap.
class MainWindow;
void captureProjection(ScreenshotSession& session, MainWindow& window, WindowHub& hub, bool bands);

// The whole script: the bundled example through every step; onScreen: the
// main window takes the screen's free area, as on a laptop. Returns the
// program's exit status.
int runScreenshots(const QString& dir, bool onScreen = false);

} // namespace kolmar::ui
