// kolmar: the desktop program. `kolmar --screenshots DIR` renders every
// window and chart state of the bundled example to PNG files with text dumps.
#include <QApplication>
#include <QStringList>

#include "store/cohort_store.h"
#include "ui/main/main_window.h"
#include "ui/app/qt_dialogs.h"
#include "ui/screenshots/screenshots.h"
#include "ui/app/window_hub.h"

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Kolmar"));
    const QStringList args = QApplication::arguments();
    const int shots = args.indexOf(QStringLiteral("--screenshots"));
    if (shots >= 0) {
        if (shots + 1 >= args.size()) {
            qWarning("kolmar: --screenshots needs a folder");
            return 2;
        }
        return kolmar::ui::runScreenshots(args.at(shots + 1));
    }

    kolmar::CohortStore store;
    kolmar::ui::QtDialogs dialogs;
    kolmar::ui::WindowHub hub(store);
    kolmar::ui::MainWindow window(store, dialogs, hub);
    dialogs.setParent(&window);
    QObject::connect(&hub, &kolmar::ui::WindowHub::programEndRequested, &app, &QApplication::quit);
    window.show();
    return app.exec();
}
