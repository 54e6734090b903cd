// SPDX-License-Identifier: GPL-3.0-or-later
// "New analysis": asked first once a data file is open, it closes the
// analysis and opens a main window in the start state in the same process;
// a second data file then gives the results of a fresh start.
#include <QAction>
#include <QFile>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

#include "store/cohort_store.h"
#include "ui/app/analysis_windows.h"
#include "ui/app/window_hub.h"
#include "ui/main/main_window.h"
#include "ui/screenshots/scripted_dialogs.h"

using namespace kolmar;
using namespace kolmar::ui;

namespace {

QString source(const QString& relative)
{
    return qEnvironmentVariable("KOLMAR_SOURCE_DIR") + QLatin1Char('/') + relative;
}

struct Folder {
    QTemporaryDir dir;
    explicit Folder(const char* name)
    {
        QFile::copy(source(QStringLiteral("examples/ladybird.txt")), path(QLatin1String(name)));
    }
    QString path(const QString& name) const { return dir.path() + QLatin1Char('/') + name; }
};

void openAndRun(ScriptedDialogs& dialogs, MainWindow& window, const QString& data)
{
    dialogs.answerMessage("Do you need flow record?", Answer::No);
    dialogs.answerInput("Each time unit =?", "1");
    dialogs.answerFile("", data.toStdString());
    dialogs.answerMessage("Write predation data for specific bootstrap sample?", Answer::No);
    window.openDataFile();
    window.basicRun();
}

// The result boxes as the window shows them.
QStringList resultBoxes(const MainWindow& w)
{
    QStringList out;
    for (const char* name : {"txtC0", "txtDatafile", "txtPsi", "txtOmega", "txtQp"})
        if (const QLineEdit* box = w.resultBox(QLatin1String(name)))
            out << QLatin1String(name) + QLatin1Char('=') + box->text();
    return out;
}

} // namespace

class NewAnalysisTest : public QObject {
    Q_OBJECT
private slots:
    void secondDataFileGivesTheResultsOfAFreshStart()
    {
        // A fresh start on the second file: the results to compare with.
        Folder fresh("cohort.txt");
        QStringList expected;
        double freshC0 = 0;
        {
            CohortStore store;
            ScriptedDialogs dialogs;
            AnalysisWindows w(store, dialogs, [](MainWindow& m) { m.setRandomSource([] { return 0.3; }); });
            openAndRun(dialogs, w.window(), fresh.path(QStringLiteral("cohort.txt")));
            expected = resultBoxes(w.window());
            freshC0 = store.C0;
        }

        CohortStore store;
        ScriptedDialogs dialogs;
        AnalysisWindows w(store, dialogs, [](MainWindow& m) { m.setRandomSource([] { return 0.3; }); });
        MainWindow* first = &w.window();
        // Nothing open: no question.
        QVERIFY(w.startNew());
        QVERIFY(dialogs.asked().empty());
        QVERIFY(&w.window() != first);

        Folder one("first.txt");
        openAndRun(dialogs, w.window(), one.path(QStringLiteral("first.txt")));
        QVERIFY(store.BasicRunDone);
        // Kept when the answer is No (Enter's answer).
        dialogs.clearAsked();
        MainWindow* analysed = &w.window();
        QVERIFY(!w.startNew());
        QCOMPARE(dialogs.asked().size(), std::size_t(1));
        QCOMPARE(dialogs.asked().front().title, std::string("New analysis"));
        QCOMPARE(&w.window(), analysed);
        QVERIFY(store.BasicRunDone);

        // The button asks, and Yes closes the analysis.
        dialogs.answerMessage("New analysis", Answer::Yes);
        QPushButton* button = w.window().newAnalysisButton();
        QVERIFY(button && button->text() == QStringLiteral("New analysis"));
        button->click();
        QVERIFY(&w.window() != analysed);
        QVERIFY(!store.BasicRunDone);
        QVERIFY(store.DataFilePath.empty());
        QVERIFY(w.window().commandState().enabled(Command::OpenDataFile));
        QVERIFY(!w.window().commandState().enabled(Command::BasicRun));
        // The File menu holds it, with Ctrl+N.
        auto* action = w.window().findChild<QAction*>(QStringLiteral("actNewAnalysis"));
        QVERIFY(action);
        QCOMPARE(action->shortcut(), QKeySequence(QKeySequence::New));
        QVERIFY(w.window().findChild<QMenuBar*>(QStringLiteral("menuBar")));
        QCoreApplication::processEvents(); // the old windows go

        openAndRun(dialogs, w.window(), fresh.path(QStringLiteral("cohort.txt")));
        QCOMPARE(resultBoxes(w.window()), expected);
        QCOMPARE(store.C0, freshC0);
    }
};

QTEST_MAIN(NewAnalysisTest)
#include "new_analysis_test.moc"
