#include "ui/main_window.h"

#include "ui/window_hub.h"

namespace kolmar::ui {

MainWindow::MainWindow(CohortStore& store, Dialogs& dialogs, WindowHub& hub, QWidget* parent)
    : QWidget(parent), store_(store), dialogs_(dialogs), hub_(hub)
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Age-stage, two-sex consumption Analysis"));
    hub_.setMainWindow(this);
}

} // namespace kolmar::ui
