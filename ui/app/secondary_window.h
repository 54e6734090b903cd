// SPDX-License-Identifier: GPL-3.0-or-later
// A window opened from the main window or from another window: it hides the
// window it came from, and shows the main window again when the user goes
// back or closes it by its frame. `load` fills the window, as its form load
// does: when it is first opened and again after a close by the frame.
#pragma once

#include <QWidget>
#include <functional>
#include <initializer_list>

class QBoxLayout;
class QHBoxLayout;
class QPushButton;

namespace kolmar::ui {

class WindowHub;

class SecondaryWindow : public QWidget {
    Q_OBJECT
public:
    SecondaryWindow(WindowHub& hub, const QString& formName, const QString& caption);

    // Fills the window from the cohort store (its form load).
    virtual void load() {}

    // Whether load must run before the window is shown again.
    bool needsLoad() const { return needsLoad_; }
    // A window of results is loaded each time it is shown, so that it shows
    // the latest run (or says that there is none).
    virtual bool showsResults() const { return false; }
    void setLoaded() { needsLoad_ = false; }

protected:
    WindowHub& hub() { return hub_; }
    // Hides this window and shows the main window ("Back to the main form").
    void backToMain();
    // Closing by the frame: the main window comes back, the window is loaded
    // anew the next time.
    void closeEvent(QCloseEvent* event) override;

    // A button of the window: caption, object name and what a click does.
    QPushButton* button(const QString& caption, const QString& objectName, std::function<void()> onClick);
    // The two buttons most windows have: back to the main window ("cmdBack")
    // and printing the window's image ("cmdPrint").
    QPushButton* backButton(const QString& caption);
    QPushButton* printButton(const QString& caption);
    // The window's content above a row of buttons at the bottom right;
    // `content` takes the free height.
    void setContentAndButtons(QWidget* content, std::initializer_list<QPushButton*> buttons);
    void setContentAndButtons(QBoxLayout* content, std::initializer_list<QPushButton*> buttons);

private:
    WindowHub& hub_;
    bool needsLoad_ = true;
};

} // namespace kolmar::ui
