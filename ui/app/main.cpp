// SPDX-License-Identifier: GPL-3.0-or-later
// kolmar: the desktop program. `kolmar FILE` opens FILE in step 1 (its other
// questions are asked as usual); `kolmar --screenshots DIR` renders every
// window and chart state of the bundled example to PNG files with text dumps.
#include <QApplication>
#include <QCommandLineParser>
#include <QStringList>
#include <QTimer>

#include "store/cohort_store.h"
#include "ui/app/app_icon.h"
#include "ui/app/qt_dialogs.h"
#include "ui/app/window_hub.h"
#include "ui/main/main_window.h"
#include "ui/screenshots/screenshots.h"

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Kolmar"));
    QApplication::setApplicationVersion(QStringLiteral(KOLMAR_VERSION));
    QApplication::setWindowIcon(kolmar::ui::kolmarIcon());

    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Kolmar: age-stage, two-sex consumption life-table analysis of insect and mite cohorts."));
    parser.addHelpOption();
    parser.addVersionOption();
    const QCommandLineOption shotsOption(
        QStringLiteral("screenshots"),
        QStringLiteral("Take the example (examples/ in the current folder) through every step and save each window "
                       "and chart as a PNG file in FOLDER, then end."),
        QStringLiteral("FOLDER"));
    parser.addOption(shotsOption);
    parser.addPositionalArgument(QStringLiteral("FILE"), QStringLiteral("A data file to open in step 1."),
                                 QStringLiteral("[FILE]"));
    parser.process(app);
    if (parser.isSet(shotsOption))
        return kolmar::ui::runScreenshots(parser.value(shotsOption));

    kolmar::CohortStore store;
    kolmar::ui::QtDialogs dialogs;
    kolmar::ui::WindowHub hub(store);
    kolmar::ui::MainWindow window(store, dialogs, hub);
    dialogs.setParent(&window);
    QObject::connect(&hub, &kolmar::ui::WindowHub::programEndRequested, &app, &QApplication::quit);
    window.show();
    if (!parser.positionalArguments().isEmpty()) {
        const QString path = parser.positionalArguments().constFirst();
        QTimer::singleShot(0, &window, [&window, path] { window.openDataFile(path); });
    }
    return app.exec();
}
