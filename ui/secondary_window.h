// A window opened from the main window or from another window: it hides the
// window it came from, and shows the main window again when the user goes
// back or closes it by its frame. `load` fills the window, as its form load
// does: when it is first opened and again after a close by the frame.
#pragma once

#include <QWidget>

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
    void setLoaded() { needsLoad_ = false; }

protected:
    WindowHub& hub() { return hub_; }
    // Hides this window and shows the main window ("Back to the main form").
    void backToMain();
    // Closing by the frame: the main window comes back, the window is loaded
    // anew the next time.
    void closeEvent(QCloseEvent* event) override;

private:
    WindowHub& hub_;
    bool needsLoad_ = true;
};

} // namespace kolmar::ui
