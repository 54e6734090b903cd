// SPDX-License-Identifier: GPL-3.0-or-later
// "Projection…" of the main window and the projection window on the
// example with its fecundity file: the command opens after the life table,
// the dialog shows a horizon's fault and stays open, the projection's
// files are kolmar-cli's byte for byte, the bands come after the bootstrap
// (from its seed) with their progress, Cancel writes nothing, and the
// window's figures, tables (rounded, every digit in tooltip, Copy and CSV)
// and charts (log scale switchable, the bands shaded) show the projection.
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QtTest>

#include "charts/chart_widget.h"
#include "store/cohort_store.h"
#include "ui/app/window_hub.h"
#include "ui/main/main_window.h"
#include "ui/main/projection_dialog.h"
#include "ui/main/step_dialogs.h"
#include "ui/results/projection_window.h"
#include "ui/screenshots/scripted_dialogs.h"
#include "ui/support/example_folder.h"

using namespace kolmar;
using namespace kolmar::ui;

namespace {

using test::ExampleFolder;
using test::source;


// Relative names, so the same list finds the three files in the window's example folder and in the
// folder where kolmar-cli runs.
const QString kFiles[] = {QStringLiteral("ladybird_0P_Projection.txt"), QStringLiteral("ladybird_0P1_Projection by stage.txt"),
                          QStringLiteral("ladybird_0P2_Projection consumption.txt")};

// The members stand in the order they need each other: the hub refers to the store, and the main
// window to the store, the dialogs and the hub. They are destroyed in reverse, so nothing outlives
// what it refers to.
struct Session {
    CohortStore store;
    ScriptedDialogs dialogs;
    WindowHub hub{store};
    MainWindow window{store, dialogs, hub};
    Session()
    {
        // A constant instead of random draws, so whatever the window takes from this source is the
        // same in every run.
        window.setRandomSource([] { return 0.3; });
        window.setBootstrapThreads(2);
    }
    QAbstractButton* command() const { return window.button(Command::Projection); }

    // Brings the window to the state a projection needs: data file, Basic Run, life table, in that
    // order. Between the last two it checks that the command is still hidden and disabled.
    void lifeTable(const ExampleFolder& f)
    {
        // The answers are laid down before the steps that ask for them, since no user is there to
        // reply.
        dialogs.answerMessage("Do you need flow record?", Answer::No);
        dialogs.answerInput("Each time unit =?", "1");
        dialogs.answerFile("", f.path(QStringLiteral("ladybird.txt")).toStdString());
        dialogs.answerMessage("Write predation data for specific bootstrap sample?", Answer::No);
        window.openDataFile();
        window.basicRun();
        QVERIFY(!command()->isVisibleTo(&window));
        QVERIFY(!command()->isEnabled());
        dialogs.answerFile(kOpenFecundityTitle, f.path(QStringLiteral("ladybird-fecundity.txt")).toStdString());
        window.lifeTable();
    }

    // The call comes back with the dialog still open, so a test can fill it in and click. The
    // result is null when no dialog was opened.
    ProjectionDialog* openDialog()
    {
        window.projection();
        return window.findChild<ProjectionDialog*>();
    }

    // Projects with the texts given; the window once it has ended.
    ProjectionWindow* project(const session::ProjectionTexts& t)
    {
        ProjectionDialog* d = openDialog();
        if (!d)
            return nullptr;
        d->setTexts(t);
        d->tryAccept();
        // A horizon the dialog refuses creates no window; the cast then passes the null on to the
        // caller.
        auto* w = qobject_cast<ProjectionWindow*>(hub.existing(WindowId::Projection));
        // The run goes on after tryAccept() returns. Waiting here lets callers read the result and
        // the files straight away.
        if (w)
            w->waitForEnd();
        return w;
    }
};

// kolmar-cli in a folder of its own with the example: the files it wrote.
QMap<QString, QByteArray> cliFiles(const QStringList& args)
{
    ExampleFolder f;
    QProcess p;
    p.setWorkingDirectory(f.dir.path());
    // The program is expected one folder above the one that holds this test's executable.
    p.start(QCoreApplication::applicationDirPath() + QStringLiteral("/../kolmar-cli"), args);
    p.waitForFinished(120000);
    // A failed run only prints its error output here; the caller's checks on the bytes decide the
    // test.
    if (p.exitCode() != 0)
        qWarning("%s", p.readAllStandardError().constData());
    QMap<QString, QByteArray> out;
    // The contents are returned rather than paths, so the comparison does not depend on this
    // folder after the function ends.
    for (const QString& name : kFiles)
        out[name] = f.bytes(name);
    return out;
}

} // namespace

// Each test builds its own folder and session, so no file, answer or window state passes from one
// to the other.
class ProjectionWindowTest : public QObject {
    Q_OBJECT
private slots:
    // One long run whose parts build on each other: refused horizons, a plain projection, the
    // bootstrap, a projection with bands, then a cancelled one. The order matters: the bands need
    // the bootstrap, and the cancelled run is checked against the files the banded run left.
    void theProjectionOpensAfterTheLifeTableAndItsBandsAfterTheBootstrap()
    {
        ExampleFolder f;
        Session s;
        s.lifeTable(f);
        QVERIFY(s.command()->isVisibleTo(&s.window));
        QVERIFY(s.command()->isEnabled());
        QCOMPARE(s.command()->text(), QStringLiteral("Projection\u2026"));

        // A horizon that cannot be projected: its message, the dialog stays open.
        ProjectionDialog* d = s.openDialog();
        QVERIFY(d && d->isVisible());
        QCOMPARE(d->findChild<QLineEdit*>(QStringLiteral("txtHorizon"))->text(), QStringLiteral("90"));
        QCOMPARE(d->findChild<QLineEdit*>(QStringLiteral("txtSize"))->text(), QStringLiteral("10"));
        QVERIFY(!d->findChild<QCheckBox*>(QStringLiteral("chkBands"))->isEnabled()); // before the bootstrap
        const struct {
            const char* horizon;
            const char* message;
        } faults[] = {
            {"ninety", "The horizon of the projection must be a number of days greater than 0."},
            {"0", "The horizon of the projection must be a number of days greater than 0."},
            {"-5", "The horizon of the projection must be a number of days greater than 0."},
            {"200000", "The horizon of 200000 days is longer than the 100000 time units a projection runs at most"},
        };
        // All four go through the same open dialog. "ninety" is no number, 0 and -5 are not
        // greater than 0, and 200000 exceeds the limit of 100000. Only the start of the message is
        // compared, as the text may go on.
        for (const auto& fault : faults) {
            d->findChild<QLineEdit*>(QStringLiteral("txtHorizon"))->setText(QLatin1String(fault.horizon));
            QTest::mouseClick(d->projectButton(), Qt::LeftButton);
            QVERIFY(d->isVisible());
            QVERIFY(d->faultLabel()->isVisibleTo(d));
            QVERIFY2(d->faultLabel()->text().startsWith(QLatin1String(fault.message)), qPrintable(d->faultLabel()->text()));
            QVERIFY(!s.hub.existing(WindowId::Projection));
        }
        // Checked before the first projection that succeeds, while a file found here could only
        // come from a refused one.
        for (const QString& name : kFiles)
            QVERIFY(!QFile::exists(f.path(name)));
        d->reject();
        // Lets the events of the closed dialog run before openDialog() searches the window's
        // children for the next one.
        QCoreApplication::processEvents();

        // Without the bootstrap: the figures alone; the files are kolmar-cli's.
        ProjectionWindow* w = s.project({});
        QVERIFY(w && w->isVisible());
        QVERIFY(w->result() && !w->result()->projection.bands);
        QVERIFY(w->figuresText().startsWith(QStringLiteral("Day: 90\nN(t): ")));
        QVERIFY(!w->figuresText().contains(QStringLiteral("band")));
        const QMap<QString, QByteArray> plain =
            cliFiles({QStringLiteral("run"), QStringLiteral("ladybird.txt"), QStringLiteral("--fecundity"),
                      QStringLiteral("ladybird-fecundity.txt"), QStringLiteral("--project"), QStringLiteral("90")});
        for (const QString& name : kFiles) {
            // Two empty arrays would compare equal, so kolmar-cli's file must first be shown to
            // hold something.
            QVERIFY2(!plain[name].isEmpty(), qPrintable(name));
            QVERIFY2(f.bytes(name) == plain[name], qPrintable(name));
        }
        QVERIFY(!s.window.isVisible() || !w->isVisible()); // the window in the main window's place
        QTest::mouseClick(w->findChild<QPushButton*>(QStringLiteral("cmdBack")), Qt::LeftButton);

        // The bootstrap of the life table; then the bands from its seed.
        s.window.setBootstrapSeed(2025);
        s.dialogs.answerMessage("Detailed results?", Answer::No);
        s.dialogs.answerInput("Bootstrap", "200");
        s.dialogs.answerMessage("Normal density curve.", Answer::No);
        // The spy is set up before the start, so the signal cannot be missed.
        QSignalSpy bootEnded(&s.window, &MainWindow::bootstrapEnded);
        s.window.startBootstrap();
        QVERIFY(!s.command()->isEnabled()); // nothing else runs meanwhile
        QVERIFY(bootEnded.wait(120000));
        QVERIFY(s.command()->isEnabled());
        d = s.openDialog();
        QVERIFY(d->findChild<QCheckBox*>(QStringLiteral("chkBands"))->isChecked());
        // The number of samples offered is the dialog's own 1000, not the 200 replicates of the
        // bootstrap; the seed is the bootstrap's.
        QCOMPARE(d->findChild<QLineEdit*>(QStringLiteral("txtSamples"))->text(), QStringLiteral("1000"));
        QCOMPARE(d->findChild<QLineEdit*>(QStringLiteral("txtSeed"))->text(), QStringLiteral("2025"));
        d->reject();
        QCoreApplication::processEvents();

        // The horizon is left as it is, which gives the 90 days that kolmar-cli is asked for
        // below.
        session::ProjectionTexts banded;
        banded.bands = true;
        banded.samples = "200";
        banded.seed = "2025";
        w = s.project(banded);
        QVERIFY(w->result() && w->result()->projection.bands);
        QCOMPARE(w->result()->projection.bands->B, 200);
        QVERIFY(w->figuresText().contains(QStringLiteral("(95% band ")));
        QVERIFY(!w->progress()->isVisible());
        // kolmar-cli has to repeat the bootstrap as well as the projection: 200 replicates from
        // seed 2025, then 200 samples over 90 days. Another number in either place would change
        // what is compared.
        const QMap<QString, QByteArray> withBands = cliFiles(
            {QStringLiteral("run"), QStringLiteral("ladybird.txt"), QStringLiteral("--fecundity"),
             QStringLiteral("ladybird-fecundity.txt"), QStringLiteral("--bootstrap"), QStringLiteral("same"),
             QStringLiteral("--replicates"), QStringLiteral("200"), QStringLiteral("--seed"), QStringLiteral("2025"),
             QStringLiteral("--project"), QStringLiteral("90"), QStringLiteral("--project-samples"),
             QStringLiteral("200")});
        for (const QString& name : kFiles)
            QVERIFY2(f.bytes(name) == withBands[name], qPrintable(name));

        // The tables: rounded as shown, every digit in the tooltip, Copy and CSV.
        QCOMPARE(w->tabs()->count(), session::kProjectionTableCount + kProjectionChartCount);
        QVERIFY(w->tableText(0).startsWith(QStringLiteral("Day\tN(t)\tN(t) 2.5%\tN(t) 50%\tN(t) 97.5%\tC(t)")));
        QTableWidget* stages = w->grid(1);
        // Days 0 to 90 make 91 rows, and the heading row makes 92. Row 91 is therefore day 90, the
        // last.
        QCOMPARE(stages->rowCount(), 91 + 1);
        const QTableWidgetItem* cell = stages->item(91, stages->columnCount() - 1);
        QVERIFY(cell->text().size() < cell->toolTip().size());
        QCOMPARE(w->tableText(1).split(QLatin1Char('\n'))[91].split(QLatin1Char('\t')).last(), cell->toolTip());
        // Emptied first, so the text found afterwards can only come from the key press.
        QApplication::clipboard()->clear();
        stages->setFocus();
        QTest::keySequence(stages, QKeySequence::Copy);
        QCOMPARE(QApplication::clipboard()->text(), w->tableText(1));
        QVERIFY(w->saveTableCsv(2, f.path(QStringLiteral("consumption.csv"))));
        QVERIFY(f.bytes(QStringLiteral("consumption.csv")).startsWith("Day,t,C(t),C(t) per day,Cumulative C\r\n0,0,"));

        // The charts: N_j(t) on a log scale or linear, the bands shaded.
        QCOMPARE(QString::fromStdString(w->chart(0)->model().title),
                 QStringLiteral("Projected population of each stage (log scale)"));
        w->logScale()->setChecked(false);
        QCOMPARE(QString::fromStdString(w->chart(0)->model().title), QStringLiteral("Projected population of each stage"));
        // Starts at 1: the chart of the stages, number 0, is not among those checked for a shaded
        // band.
        for (int k = 1; k < kProjectionChartCount; ++k)
            QVERIFY(w->chart(k)->model().shadedBand);
        QCOMPARE(QString::fromStdString(w->chart(3)->model().title), QStringLiteral("Projected cumulative consumption"));
        const QString pdf = f.path(QStringLiteral("N.pdf"));
        QVERIFY(w->chart(1)->saveImage(pdf, charts::ImageFormat::Pdf));
        QVERIFY(QFileInfo(pdf).size() > 1000);

        // Cancelled midway: the message, and the files stay as they were.
        const QByteArray before = f.bytes(kFiles[0]);
        ProjectionDialog* again = s.openDialog();
        QVERIFY(again);
        // 100000 samples over 2000 days make the run long enough to be still going when Cancel is
        // clicked.
        banded.samples = "100000";
        banded.horizon = "2000";
        again->setTexts(banded);
        QSignalSpy ended(w, &ProjectionWindow::ended);
        again->tryAccept();
        // The new projection runs in the window already open, so w and the spy on it stay valid.
        QVERIFY(w->running());
        QVERIFY(w->cancelButton()->isVisible());
        QVERIFY(w->progress()->isVisible());
        QTest::mouseClick(w->cancelButton(), Qt::LeftButton);
        // wait() only notices a signal that comes after it is called; the count covers one that
        // was sent during the click.
        QVERIFY(ended.wait(60000) || ended.count() == 1);
        // The result of the earlier banded run is gone too, so the window does not show old
        // figures under the message.
        QVERIFY(!w->result());
        QCOMPARE(w->message()->text(), QStringLiteral("The projection was cancelled: no file was written."));
        QCOMPARE(f.bytes(kFiles[0]), before);
    }

    // The life table is run twice, with step 3a between: the command is there after the first,
    // gone after the companion file, and back after the second.
    void aCompanionFileAfterTheLifeTableTakesTheProjectionAway()
    {
        // Step 3a on a companion file sets its own ψ: the projection waits
        // for the life table again.
        ExampleFolder f;
        Session s;
        s.lifeTable(f);
        QVERIFY(s.command()->isVisibleTo(&s.window));
        s.dialogs.answerFile(kOpenFile10ATitle, f.path(QStringLiteral("ladybird-lifetable-10A.txt")).toStdString());
        s.window.finitePredationRate(true);
        QVERIFY(!s.command()->isVisibleTo(&s.window));
        QVERIFY(!s.command()->isEnabled());
        // The second life table asks for the fecundity file again, so its answer is given again.
        s.dialogs.answerFile(kOpenFecundityTitle, f.path(QStringLiteral("ladybird-fecundity.txt")).toStdString());
        s.window.lifeTable();
        QVERIFY(s.command()->isVisibleTo(&s.window));
    }
};

// Supplies main() with the application object that the widgets and the clipboard need. The moc
// file is included after it because the Q_OBJECT class is defined in this source file.
QTEST_MAIN(ProjectionWindowTest)
#include "projection_window_test.moc"
