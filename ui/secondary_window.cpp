/*
 * Returns the user to the main window through the hub, by request or on closing.
 */
#include "ui/secondary_window.h"

#include <QCloseEvent>

#include "ui/window_hub.h"

namespace kolmar::ui {

SecondaryWindow::SecondaryWindow(WindowHub& hub, const QString& formName, const QString& caption)
    : QWidget(nullptr), hub_(hub)
{
    setObjectName(formName);
    setWindowTitle(caption);
}

void SecondaryWindow::backToMain()
{
    hub_.showMain(this);
}

void SecondaryWindow::closeEvent(QCloseEvent* event)
{
    needsLoad_ = true;
    event->accept();
    // An accepted close already hides this widget, so none is passed.
    hub_.showMain(nullptr);
}

} // namespace kolmar::ui
