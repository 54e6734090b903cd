// SPDX-License-Identifier: GPL-3.0-or-later
// kolmar: the desktop program. `kolmar FILE` opens FILE in step 1 (its other
// questions are asked as usual); `kolmar --screenshots DIR` renders every
// window and chart state of the bundled example to PNG files with text dumps
// (`--screen 1366x768`: on a screen of that size).
#include <QApplication>
#include <QCommandLineParser>
#include <QStringList>
#include <QTemporaryDir>
#include <QTimer>

#include "store/cohort_store.h"
#include "ui/app/analysis_windows.h"
#include "ui/app/app_icon.h"
#include "ui/app/qt_dialogs.h"
#include "ui/app/window_hub.h"
#include "ui/main/main_window.h"
#include "ui/screenshots/screenshots.h"

int main(int argc, char** argv)
{
    // The walk of --screenshots on a screen of a given size: the offscreen
    // platform is given that screen before the application starts.
    const QSize screen = kolmar::ui::screenSizeArgument(argc, argv);
    QTemporaryDir screenConfig;
    if (screen.isValid())
        kolmar::ui::useOffscreenScreen(screen, screenConfig.path());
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
    const QCommandLineOption screenOption(
        QStringLiteral("screen"),
        QStringLiteral("With --screenshots: walk on a screen of WIDTHxHEIGHT pixels (e.g. 1366x768); each picture "
                       "then shows the whole screen with the window where it opens."),
        QStringLiteral("WIDTHxHEIGHT"));
    parser.addOption(screenOption);
    parser.addPositionalArgument(QStringLiteral("FILE"), QStringLiteral("A data file to open in step 1."),
                                 QStringLiteral("[FILE]"));
    parser.process(app);
    if (parser.isSet(shotsOption)) {
        if (parser.isSet(screenOption) && !screen.isValid()) {
            qWarning("kolmar: --screen wants a size such as 1366x768");
            return 2;
        }
        return kolmar::ui::runScreenshots(parser.value(shotsOption), screen.isValid());
    }

    kolmar::CohortStore store;
    kolmar::ui::QtDialogs dialogs;
    dialogs.followDataFile(store);
    // Each analysis has its main window; "New analysis" makes the next one.
    kolmar::ui::AnalysisWindows analysis(store, dialogs,
                                         [&dialogs](kolmar::ui::MainWindow& w) { dialogs.setParent(&w); });
    QObject::connect(&analysis, &kolmar::ui::AnalysisWindows::programEndRequested, &app, &QApplication::quit);
    kolmar::ui::MainWindow& window = analysis.window();
    window.show();
    if (!parser.positionalArguments().isEmpty()) {
        const QString path = parser.positionalArguments().constFirst();
        QTimer::singleShot(0, &window, [&window, path] { window.openDataFile(path); });
    }
    return app.exec();
}
