// SPDX-License-Identifier: GPL-3.0-or-later
// A session on the main window with the bundled example: the questions of
// each step with their exact texts, the order in which commands open, the
// headline values, the first chart and the click cycle, the quiz, the
// greeting, and the bootstrap: each way it can end (the buttons then show
// exactly what CommandState allows), the program ended while it runs, and
// its end handled once however the worker's signals arrive.
#include <QAbstractButton>
#include <QPushButton>

#include "charts/chart_widget.h"
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>
#include <cmath>

#include "bootstrap/boot_file11.h"
#include "predation/finite_predation_rate.h"
#include "predation/sasd_file.h"
#include "store/cohort_store.h"
#include "ui/app/manual_location.h"
#include "ui/main/command_state.h"
#include "ui/main/greeting.h"
#include "ui/main/main_window.h"
#include "ui/main/prey_quiz.h"
#include "ui/main/prey_quiz_window.h"
#include "ui/main/step_dialogs.h"
#include "ui/results/boot_result_window.h"
#include "ui/results/life_table_window.h"
#include "ui/results/output_files_window.h"
#include <QApplication>
#include <QClipboard>
#include <QTabWidget>
#include <QTableWidget>
#include "population/fecundity_file.h"
#include "ui/screenshots/scripted_dialogs.h"
#include "ui/support/example_folder.h"
#include "ui/app/window_hub.h"

using namespace kolmar;
using namespace kolmar::ui;

namespace {

using test::ExampleFolder;
using test::source;


// The main window of one test with the parts it works on. Members are built in the order written
// and destroyed in reverse, so the window, which is handed the store, the dialogs and the hub,
// comes last and goes first. Answers are queued in dialogs before the step that asks for them.
// Several answers under one title are used in the order given.
struct Session {
    CohortStore store;
    ScriptedDialogs dialogs;
    WindowHub hub{store};
    MainWindow window{store, dialogs, hub};
    double uniform = 0.3;
    Session()
    {
        // The lambda captures this and reads uniform when the window draws a number, not now. A
        // test may therefore set uniform after building the session, as long as it does so before
        // basicRun. The default 0.3 lies at or below 0.5, so the stage net predation rate is the
        // first chart. A Session must stay where it was built, or the captured pointer would
        // dangle.
        window.setRandomSource([this] { return uniform; });
        window.setBootstrapThreads(2);
    }

    // Meant for commands that have a button, since the pointer is used unchecked.
    // buttonsFollowState is the one that copes with commands that have none.
    bool enabled(Command c) const { return window.button(c)->isEnabled(); }

    // Every button shows what the command state allows.
    bool buttonsFollowState() const
    {
        // Walks the enumerators as numbers from 0 up to Count, so the commands must stay
        // contiguous and Count must stay last. A command added after Count would not be looked at.
        for (int i = 0; i < static_cast<int>(Command::Count); ++i) {
            const auto c = static_cast<Command>(i);
            // A command without a button has nothing to show and is passed over. For the others
            // the button and the state must agree both ways: a button open too early fails as much
            // as one left closed.
            if (window.button(c) && window.button(c)->isEnabled() != window.commandState().available(c)) {
                // The caller's QVERIFY reports just that the result was false, so the number of
                // the command and both values are logged here, before the first mismatch ends the
                // loop.
                qWarning("command %d: button %d, state %d", i, window.button(c)->isEnabled(),
                         window.commandState().available(c));
                return false;
            }
        }
        return true;
    }

    // Own samples, B = 100000 of n = 40: long enough to be ended midway.
    void answerLongOwnSamples()
    {
        // The answers are matched to the questions by title and must be queued before
        // startBootstrap. With "2" the run draws its own samples, for which B and the sample size
        // are then asked.
        dialogs.answerMessage("Detailed results?", Answer::No);
        dialogs.answerInput("Same bootstrap samples =?", "2");
        dialogs.answerInput("Bootstrap", "100000");
        dialogs.answerInput("Sample size =?", "40");
    }

    // The bootstrap after the life table: no detailed results, B = 200,
    // seed 2025, no normal curves; true when it ended.
    bool lifeTableBootstrap()
    {
        // The fixed seed makes the samples, and so the figures in the report, the same at each
        // run. Tests that compare printed values rest on it.
        window.setBootstrapSeed(2025);
        dialogs.answerMessage("Detailed results?", Answer::No);
        dialogs.answerInput("Bootstrap", "200");
        dialogs.answerMessage("Normal density curve.", Answer::No);
        // A spy records nothing sent before it exists, so it is set up ahead of the start.
        QSignalSpy ended(&window, &MainWindow::bootstrapEnded);
        window.startBootstrap();
        // wait() runs the event loop, where the worker's signals are handled, and gives false when
        // no end has come within 120 seconds. Without an event loop the run could not put its
        // questions to the dialogs.
        return ended.wait(120000);
    }

    // Step 1 from its first question to the data read, with the four answers in the order of
    // kTitles. The outputs go beside the data file, into the folder of f, so f is declared before
    // the session in the tests and outlives it.
    void openExample(const ExampleFolder& f)
    {
        dialogs.answerMessage("Do you need flow record?", Answer::No);
        dialogs.answerInput("Each time unit =?", "1");
        // The file dialog of step 1 has an empty title, and its answer is therefore queued under
        // the empty string.
        dialogs.answerFile("", f.path(QStringLiteral("ladybird.txt")).toStdString());
        dialogs.answerMessage("Write predation data for specific bootstrap sample?", Answer::No);
        window.openDataFile();
    }
};

// The titles step 1 must show, in this order. The empty third one is the file dialog. Tests count
// the questions by the size of this array, so an entry added here changes what they expect: four
// questions from the button, three when the file is dropped.
const char* kTitles[] = {"Do you need flow record?", "Each time unit =?", "",
                         "Write predation data for specific bootstrap sample?"};

} // namespace

// Each test slot builds its own Session, and where files are needed its own ExampleFolder, so no
// slot leans on what another left behind and they can be run singly. The slots ending in _data
// supply the rows for the slot of the same name. Slots that compare folder listings take the first
// listing after their own preparations, so that just the program's files can make a difference.
class MainWindowTest : public QObject {
    Q_OBJECT
private slots:
    // Before a file is read, the commands that need no data are open and those that need a
    // computed cohort are closed.
    void captionsAndStartState()
    {
        Session s;
        QCOMPARE(s.window.windowTitle(), QStringLiteral("Age-stage, two-sex consumption Analysis - Kolmar " KOLMAR_VERSION));
        QCOMPARE(s.window.button(Command::PairedTest)->toolTip(),
                 QStringLiteral("Please use the Paired Bootstrap Test in TAVERIN"));
        QCOMPARE(s.window.button(Command::Step3a)->text(),
                 QStringLiteral("Cal. finite predat. rate, Qx, and Px (Open life table file 10A)"));
        QVERIFY(s.enabled(Command::OpenDataFile));
        QVERIFY(s.enabled(Command::OneTtoXt));
        QVERIFY(s.enabled(Command::Lx));
        QVERIFY(!s.enabled(Command::BasicRun));
        QVERIFY(!s.enabled(Command::LargeGraph));
        QVERIFY(!s.enabled(Command::BootResults));
        QCOMPARE(s.window.greetingLabel()->text(), QStringLiteral("How do you do?"));
        // The window has not been shown here, and isVisible() would be false for any child of it.
        // isVisibleTo() tells whether the chart would appear if the window were shown, which is
        // what the state decides.
        QVERIFY(!s.window.curveChart()->isVisibleTo(&s.window));
    }

    // One session through step 1, the basic run and step 3a, checking after each what has opened
    // and what has closed. The order matters: each part needs the store as the one before it left
    // it.
    void stepsOpenInOrderWithTheirQuestions()
    {
        ExampleFolder f;
        Session s;
        s.openExample(f);
        const auto& asked = s.dialogs.asked();
        // The count is compared before the titles, so a question too many fails here and the loop
        // cannot run past the end of kTitles.
        QCOMPARE(asked.size(), std::size(kTitles));
        for (std::size_t i = 0; i < asked.size(); ++i)
            QCOMPARE(QString::fromStdString(asked[i].title), QString::fromLatin1(kTitles[i]));
        QCOMPARE(asked[1].prompt, std::string("Enter the time unit of your data (1 or 0.5)"));
        QCOMPARE(asked[1].defaultText, std::string("1"));
        QVERIFY(s.enabled(Command::BasicRun));
        // A session takes one data file: once it is read, the command that opens it closes, and it
        // stays closed after the basic run as well.
        QVERIFY(!s.enabled(Command::OpenDataFile));
        QVERIFY(!s.enabled(Command::Bootstrap));
        QCOMPARE(s.window.resultBox("txtDatafile")->text(), f.path(QStringLiteral("ladybird.txt")));

        s.window.basicRun();
        // The headline values of the example, as kolmar-cli prints them.
        QCOMPARE(s.window.resultBox("txtC0")->text(), QStringLiteral("2770.7"));
        // Both means share one total and differ in the number they divide by: 2770.7 x 40 = 110828
        // for the whole cohort, and 110828 / 39 = 2841.7436 for the effective predators. A change
        // to who counts as effective shows up here and not in txtC0.
        QCOMPARE(s.window.resultBox("txtMeanEffectivePredation")->text(), QStringLiteral("2841.7436"));
        QCOMPARE(s.window.resultBox("txtCohortSize")->text(), QStringLiteral("40"));
        QCOMPARE(s.window.resultBox("txtEffectivePredator")->text(), QStringLiteral("39"));
        QCOMPARE(s.window.resultBox("txtFemaleAdults")->text(), QStringLiteral("17"));
        QCOMPARE(s.window.resultBox("txtMaleAdults")->text(), QStringLiteral("15"));
        for (Command c : {Command::LargeGraph, Command::Means, Command::Results, Command::OutputFiles,
                          Command::Bootstrap, Command::Step3, Command::Step3a, Command::Group})
            QVERIFY(s.enabled(c));
        // Px stays closed after the basic run because it needs the results of step 3a, which comes
        // further down.
        QVERIFY(!s.enabled(Command::Px));
        QVERIFY(!s.enabled(Command::OpenDataFile));
        QVERIFY(s.window.quizWindow()->isVisible());
        QVERIFY(s.window.curveChart()->isVisibleTo(&s.window));

        // A second click computes nothing again and shows the quiz again.
        s.window.quizWindow()->hide();
        s.window.basicRun();
        QVERIFY(s.window.quizWindow()->isVisible());
        QCOMPARE(s.window.resultBox("txtC0")->text(), QStringLiteral("2770.7"));

        // Forgets the questions of step 1, so that the list below holds those of step 3a alone.
        s.dialogs.clearAsked();
        s.dialogs.answerFile(kOpenFile10ATitle, f.path(QStringLiteral("ladybird-lifetable-10A.txt")).toStdString());
        // Given true, the step takes the life table from file 10A, which is why the answer to that
        // file dialog is queued first.
        s.window.finitePredationRate(true);
        QVERIFY(s.enabled(Command::Px));
        QVERIFY(s.store.Step3aRun);
        const auto& step3a = s.dialogs.asked();
        // back() on an empty list is undefined, so this check has to stand before the two lines
        // that use it.
        QVERIFY(!step3a.empty());
        QCOMPARE(QString::fromStdString(step3a.back().title), QStringLiteral("Finit predation rate"));
        QVERIFY(QString::fromStdString(step3a.back().prompt).startsWith(QStringLiteral("Psi =15.70")));
    }

    void firstChartAndClickCycle_data()
    {
        QTest::addColumn<double>("uniform");
        QTest::addColumn<int>("first");
        // The limit itself belongs to this side: 0.5 gives chart 2, and 0.51 is the nearest value
        // tried on the other side. The pair would catch a comparison turned from "at most" into
        // "below".
        QTest::newRow("r at most 0.5: stage net predation") << 0.5 << 2;
        QTest::newRow("r above 0.5: c(x,j)") << 0.51 << 1;
    }

    // Follows FirstChart, the number of the chart on show, from the random first choice through
    // the clicks to its return to 1, and then looks at the one chart that changes once step 3a has
    // run.
    void firstChartAndClickCycle()
    {
        QFETCH(double, uniform);
        QFETCH(int, first);
        ExampleFolder f;
        Session s;
        // Set before basicRun, which draws the number and picks the first chart from it.
        s.uniform = uniform;
        s.openExample(f);
        s.window.basicRun();
        QCOMPARE(s.store.FirstChart, first);
        const QString firstTitle = QString::fromStdString(s.window.curveModel().title);
        QVERIFY(first == 2 ? firstTitle.startsWith(QStringLiteral("Stage net predation rate"))
                           : firstTitle == QStringLiteral("Age-stage specific consumption rate"));
        s.window.chartClicked();
        // A click moves on by one: from 2 to 3 in the first row, from 1 to 2 in the second.
        QCOMPARE(s.store.FirstChart, first + 1);

        // Before step 3a the eighth chart is the stage net predation rate again.
        s.store.FirstChart = 7;
        // FirstChart was put to 7 by hand to save the clicks up to there. This click leads to the
        // eighth chart, the next to the one after it, and the third goes back to 1.
        s.window.chartClicked();
        QVERIFY(QString::fromStdString(s.window.curveModel().title).startsWith(QStringLiteral("Stage net predation rate")));
        s.window.chartClicked();
        QCOMPARE(QString::fromStdString(s.window.curveModel().title), QStringLiteral("Age-stage specific development probability"));
        s.window.chartClicked();
        QCOMPARE(s.store.FirstChart, 1);

        s.dialogs.answerFile(kOpenFile10ATitle, f.path(QStringLiteral("ladybird-lifetable-10A.txt")).toStdString());
        s.window.finitePredationRate(true);
        // The same jump to 7 as before, now with the results of step 3a in the store: the click
        // that gave the stage net predation rate gives the cumulative conversion rate instead.
        s.store.FirstChart = 7;
        s.window.chartClicked();
        QCOMPARE(QString::fromStdString(s.window.curveModel().title), QStringLiteral("Age-specific cumulative conversion rate"));
    }

    // The correct answer is 20 x 12.3456 = 246.912, and 5% of it is 12.3456, so the lower limit is
    // 234.5664. The answer 240 is off by 6.912 and still passes as "not bad", while 234 is off by
    // 12.912 and is wrong. Text without a number is judged as wrong; an empty box is not judged at
    // all.
    void quizVerdicts_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<int>("verdict");
        QTest::newRow("exact") << "246.912" << int(QuizVerdict::Excellent);
        // The number at the start is read and the rest of the text is ignored, so a unit typed
        // after it does no harm.
        QTest::newRow("exact with text after it") << "246.912 prey" << int(QuizVerdict::Excellent);
        QTest::newRow("within 5%") << "240" << int(QuizVerdict::NotBad);
        QTest::newRow("beyond 5%") << "234" << int(QuizVerdict::Wrong);
        QTest::newRow("no number") << "many" << int(QuizVerdict::Wrong);
        QTest::newRow("empty") << "" << int(QuizVerdict::AnswerNeeded);
    }

    void quizVerdicts()
    {
        QFETCH(QString, answer);
        QFETCH(int, verdict);
        const QuizResult r = judgeQuizAnswer(answer.toStdString(), 20, 12.3456);
        QCOMPARE(int(r.verdict), verdict);
        // The correct answer is compared just for the verdicts that judge something. An empty
        // answer is asked for again, and what the result holds in that case is left open here.
        if (r.verdict != QuizVerdict::AnswerNeeded)
            QCOMPARE(r.correctAnswer, std::string("246.912"));
    }

    // The cohort size and the mean are put into the store by hand, which is all the quiz needs for
    // its sum, so no data file is read. The window is driven through an empty answer, a wrong one
    // and its End button.
    void quizWindowShowsTheVerdict()
    {
        CohortStore store;
        store.CohortSize = 20;
        store.C0Basic = 12.3456;
        WindowHub hub(store);
        PreyQuizWindow quiz(hub);
        // There is no main window in this test, and the quiz has to open without one to stand
        // below.
        quiz.showBelow(nullptr);
        quiz.submit();
        QVERIFY(quiz.neededLabel()->isVisible());
        // An empty answer uses up nothing: the button stays open for a second try. After a judged
        // answer it closes, as checked below, so the verdict cannot be improved by trying again.
        QVERIFY(quiz.submitButton()->isEnabled());
        quiz.setAnswerText(QStringLiteral("234"));
        quiz.submit();
        QVERIFY(!quiz.neededLabel()->isVisible());
        QCOMPARE(quiz.correctLabel()->text(), QStringLiteral("The correct answer is =246.912"));
        QCOMPARE(quiz.verdictLabel()->text(), QStringLiteral("Wrong!"));
        QVERIFY(quiz.verdictLabel()->styleSheet().contains(QStringLiteral("background: red")));
        QVERIFY(!quiz.submitButton()->isEnabled());
        QVERIFY(quiz.continueButton()->isVisible());
        // The button asks the hub for the end of the program. The spy counts that request, and the
        // test itself goes on running.
        QSignalSpy end(&hub, &WindowHub::programEndRequested);
        quiz.findChild<QAbstractButton*>(QStringLiteral("cmdEnd"))->click();
        QCOMPARE(end.count(), 1);
    }

    void greetingByHourAndCounter()
    {
        // At 20:30 the blocks of five seconds run through these.
        const char* evening[] = {"Buenas noches!", "Guten Abend!", "Good evening!", "Hi......!", "Good evening!",
                                 "Good evening!"};
        // The first argument goes up in tens, so every second block of five is looked at, from 0
        // to 50, with the hour held at 20.
        for (int block = 0; block < 6; ++block)
            QCOMPARE(QString::fromStdString(Greeting::text(block * 10, 20)), QString::fromLatin1(evening[block]));
        // Single points in other hours, among them both sides of the change from night to morning:
        // hour 4 still says good night, hour 5 says good morning. Some of these first arguments,
        // 5, 35, 19 and 59, do not fall on the tens used above.
        QCOMPARE(QString::fromStdString(Greeting::text(5, 4)), QStringLiteral("Gute Nacht!"));
        QCOMPARE(QString::fromStdString(Greeting::text(35, 21)), QStringLiteral("Go bed!"));
        QCOMPARE(QString::fromStdString(Greeting::text(19, 5)), QStringLiteral("Guten Morgen!"));
        QCOMPARE(QString::fromStdString(Greeting::text(59, 8)), QStringLiteral("Good afternoon!"));
        QCOMPARE(QString::fromStdString(Greeting::text(40, 16)), QStringLiteral("Alles Gutes!"));

        Greeting g;
        // The second counter is at the top of its range: one tick takes it from 59 to 0 and not to
        // 60.
        g.setCounters(0, 59);
        QCOMPARE(QString::fromStdString(g.tick(10)), QStringLiteral("Buenas tardes!"));
        QCOMPARE(g.cycle(), 0);
        // With the first counter at 2001 the tick gives a greeting of its own and leaves the cycle
        // at 12, where an ordinary tick would have moved it on.
        g.setCounters(2001, 12);
        QCOMPARE(QString::fromStdString(g.tick(10)), QStringLiteral("Herzlichen Gruessen!"));
        QCOMPARE(g.cycle(), 12);

        // The limit is strict, so 15.0 is not yet due. The call with 15.5 is due and uses the one
        // occasion up; 16.0 is past the limit too, but comes second. The object remembers this, so
        // the order of the three calls is part of the check.
        IntroductionOnce once;
        QVERIFY(!once.due(15.0));
        QVERIFY(once.due(15.5));
        QVERIFY(!once.due(16.0));
    }

    void pictureTitleAndIntroductionPanel()
    {
        Session s;
        // Shown for real here, since isVisible() is asked below and would be false for every child
        // of a hidden window.
        s.window.show();
        QWidget* picture = s.window.findChild<QWidget*>(QStringLiteral("picDecoration"));
        QWidget* title = s.window.findChild<QWidget*>(QStringLiteral("lblTitle"));
        QVERIFY(picture->isVisible());
        QVERIFY(s.window.greetingLabel()->isVisible());
        QVERIFY(!s.window.introductionPanel()->isVisible());
        // The first click on the picture hides it and puts the introduction panel in its place.
        // The greeting is not touched by this; it goes when the title is clicked.
        QTest::mouseClick(picture, Qt::LeftButton);
        QVERIFY(!picture->isVisible());
        QVERIFY(s.window.introductionPanel()->isVisible());
        QVERIFY(s.window.greetingLabel()->isVisible());
        // The title brings the picture back, without greeting and panel ...
        QTest::mouseClick(title, Qt::LeftButton);
        QVERIFY(picture->isVisible());
        QVERIFY(!s.window.greetingLabel()->isVisible());
        QVERIFY(!s.window.introductionPanel()->isVisible());
        // ... and with the picture shown it opens the introduction.
        QTest::mouseClick(title, Qt::LeftButton);
        // The diagram is fetched from the hub as a window that is already there, so it must have
        // been opened by the click. The main window is hidden while it stands open.
        QVERIFY(s.hub.existing(WindowId::IntroDiagram)->isVisible());
        QVERIFY(!s.window.isVisible());
    }

    // The same step 1 as openExample, started by a drop. No answer for a file dialog is queued,
    // because the path comes from the dropped URL.
    void aDroppedDataFileStartsStepOne()
    {
        ExampleFolder f;
        Session s;
        s.dialogs.answerMessage("Do you need flow record?", Answer::No);
        s.dialogs.answerInput("Each time unit =?", "1");
        s.dialogs.answerMessage("Write predation data for specific bootstrap sample?", Answer::No);
        // The two events below hold a pointer to this object and do not own it, so it has to live
        // until both have been handled.
        QMimeData mime;
        mime.setUrls({QUrl::fromLocalFile(f.path(QStringLiteral("ladybird.txt")))});
        QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&s.window, &enter);
        // Under Qt's rules a drop follows only on an accepted drag, so a window that refused the
        // entry could never be given the file, even though the drop event sent by hand below would
        // still reach it.
        QVERIFY(enter.isAccepted());
        QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&s.window, &drop);
        // Step 1 need not be over when the drop event has been handled, so this keeps running the
        // event loop until the command opens or the macro's time limit is reached.
        QTRY_VERIFY(s.enabled(Command::BasicRun));
        // Its questions are still asked; the drop takes the file dialog's place.
        QCOMPARE(s.dialogs.asked().size(), std::size(kTitles) - 1);
        for (const AskedDialog& d : s.dialogs.asked())
            QVERIFY(d.kind != AskedDialog::Kind::File);
        QCOMPARE(s.window.resultBox("txtDatafile")->text(), f.path(QStringLiteral("ladybird.txt")));
    }

    // In a build from source without the HTML manual, "Manual" says how it
    // is built and opens the README; the author frame points there too.
    void manualInABuildFromSource()
    {
        // Looks for a built manual from the program's own folder and the source folder. If there
        // is one, the button has another duty than the one tested here, and the test is skipped,
        // not failed.
        const auto index = manualIndex(QCoreApplication::applicationDirPath().toStdString(), KOLMAR_SOURCE_DIR);
        if (index)
            QSKIP("the HTML manual is built in this checkout");
        Session s;
        QStringList opened;
        // Takes the place of the system's way of opening files: the path is noted, no outside
        // program is started, and true reports success.
        s.window.setFileOpener([&opened](const QString& path) {
            opened << path;
            return true;
        });
        // One click must give both the message and the opened README, which are checked in turn
        // below.
        s.window.button(Command::Manual)->click();
        QCOMPARE(s.dialogs.asked().size(), std::size_t(1));
        QCOMPARE(s.dialogs.asked()[0].title, std::string("Manual"));
        QVERIFY(QString::fromStdString(s.dialogs.asked()[0].prompt).contains(QStringLiteral("scripts/build-docs.sh")));
        QCOMPARE(opened, QStringList{QStringLiteral(KOLMAR_SOURCE_DIR "/README.md")});
        const QString author = s.window.findChild<QLabel*>(QStringLiteral("lblAffilation"))->text();
        QVERIFY(author.contains(QStringLiteral("README")));
        QVERIFY(!author.contains(QStringLiteral("the user manual")));
    }

    // Charts are saved, by default, beside the data file under its name.
    void saveChartProposesTheDataFilesName()
    {
        ExampleFolder f;
        Session s;
        s.uniform = 0.25; // the stage net predation rates first
        s.openExample(f);
        s.window.basicRun();
        // The name is made of the data file's base name, an underscore and the chart's title with
        // its spaces turned into underscores: ladybird + _ + Stage_net_predation_rate, with the
        // ending of the image format. The chart must therefore be settled first, which is why
        // uniform is fixed above.
        QCOMPARE(s.window.curveChart()->suggestedPath(charts::ImageFormat::Png),
                 f.path(QStringLiteral("ladybird_Stage_net_predation_rate.png")));
    }

    void pairedTestOnlySendsElsewhere()
    {
        Session s;
        s.window.button(Command::PairedTest)->click();
        QCOMPARE(s.dialogs.asked().size(), std::size_t(1));
        QCOMPARE(s.dialogs.asked()[0].title, std::string("Paired bootstrap test"));
        QCOMPARE(s.dialogs.asked()[0].prompt, std::string("Please use TAVERIN to run paired bootstrap test."));
    }

    void aDataErrorShowsItsMessageAndEndsTheProgram()
    {
        QTemporaryDir dir;
        const QString bad = dir.path() + QStringLiteral("/bad.txt");
        QFile file(bad);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // Three lines of text, then two lines of numbers, after which the file breaks off. The
        // program must find the data lacking and say so, not go on with what it has.
        file.write("Project\r\nUser\r\nDate\r\n2\r\n3,4\r\n");
        file.close();
        Session s;
        QSignalSpy end(&s.hub, &WindowHub::programEndRequested);
        s.dialogs.answerMessage("Do you need flow record?", Answer::No);
        s.dialogs.answerInput("Each time unit =?", "1");
        s.dialogs.answerFile("", bad.toStdString());
        // The question about one bootstrap sample has no answer queued, because the error must
        // stop the step before it is reached.
        s.window.openDataFile();
        // An error in the data file is final: the end of the program is asked for once. A faulty
        // fecundity file is treated differently, and lets the session go on.
        QCOMPARE(end.count(), 1);
        QCOMPARE(s.dialogs.asked().back().title, std::string("Error in data file"));
        // The box's detailed text names the place in the file.
        QVERIFY(QString::fromStdString(s.dialogs.asked().back().detail).startsWith(QStringLiteral("bad.txt: line ")));
        QVERIFY(!s.enabled(Command::BasicRun));
    }

    // A typo in the example (the letter l for the digit 1) is not read as a
    // number: step 1 stops with the message and the place, and writes nothing.
    void aTypoInTheDataFileStopsStepOneAtItsPlace()
    {
        ExampleFolder f;
        QFile file(f.path(QStringLiteral("ladybird.txt")));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QByteArray text = file.readAll();
        file.close();
        const QByteArray line24 = text.split('\n').at(23);
        // Makes sure the example still has the expected line there. Otherwise the replacement
        // would find nothing and an undamaged file would be tested.
        QCOMPARE(line24, QByteArray("16,11,15,-1\r"));
        // The line feed in front ties the search to the start of a line, so a longer first number
        // that merely ends in 16 is not hit.
        text.replace("\n16,11,15,-1\r", "\n16,1l,15,-1\r");
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(text);
        file.close();
        // Taken after the file was damaged, so any difference at the end is something that step 1
        // wrote.
        const QStringList before = f.listing();

        Session s;
        QSignalSpy end(&s.hub, &WindowHub::programEndRequested);
        s.dialogs.answerMessage("Do you need flow record?", Answer::No);
        s.dialogs.answerInput("Each time unit =?", "1");
        s.dialogs.answerFile("", f.path(QStringLiteral("ladybird.txt")).toStdString());
        s.window.openDataFile();
        QCOMPARE(end.count(), 1);
        const AskedDialog& box = s.dialogs.asked().back();
        QCOMPARE(box.title, std::string("Error in data file"));
        QCOMPARE(box.prompt, std::string("Check data of individual no. 2\n\"1l\" stands where the consumption of stage 3 (L2) "
                                         "should be a number.\nPlease correct your data and rerun this program."));
        // Lines and items are both counted from 1: in "16,1l,15,-1" the 16 is item 1 and the
        // mistyped number item 2.
        QCOMPARE(box.detail, std::string("ladybird.txt: line 24, item 2: '1l'"));
        QCOMPARE(f.listing(), before);
        QVERIFY(!s.enabled(Command::BasicRun));
    }

    void cancelledBootstrapWritesNothing()
    {
        ExampleFolder f;
        Session s;
        s.openExample(f);
        s.window.basicRun();
        const QStringList before = f.listing();
        s.dialogs.answerMessage("Detailed results?", Answer::No);
        s.dialogs.answerInput("Same bootstrap samples =?", "2");
        s.dialogs.answerInput("Bootstrap", "100000");
        s.dialogs.answerInput("Sample size =?", "40");
        QSignalSpy ended(&s.window, &MainWindow::bootstrapEnded);
        s.window.startBootstrap();
        // startBootstrap returns while the run is still going on, so the cancel below reaches a
        // live run. If this failed, the rest would be testing a run that had already ended.
        QVERIFY(s.window.bootstrapRunning());
        QVERIFY(!s.window.button(Command::Results)->isEnabled()); // nothing else runs meanwhile
        s.window.cancelBootstrap();
        // cancelBootstrap asks for the end and need not wait for it. The window reports the end
        // through the event loop, which wait() keeps running.
        QVERIFY(ended.wait(60000));
        QCOMPARE(f.listing(), before);
        QVERIFY(!s.enabled(Command::BootResults));
        QVERIFY(s.enabled(Command::Results));
        QVERIFY(!s.window.bootMessageLabel()->isVisible());
        // The time label says that it was cancelled, not the last count alone.
        const QLabel* time = s.window.findChild<QLabel*>(QStringLiteral("lblBootBegin"));
        // The first line is checked at the start and the count at the end, leaving out the time
        // and the number of replicates done, which differ from run to run.
        QVERIFY(time->text().startsWith(QStringLiteral("Bootstrap cancelled at:\n")));
        QVERIFY(time->text().endsWith(QStringLiteral(" of 100000; no bootstrap file written)")));
        QVERIFY(time->toolTip().contains(QStringLiteral("cancelled")));
        // Yellow and lime are colours of a run in progress or done, and a label still wearing one
        // would contradict its own text.
        QVERIFY(!time->styleSheet().contains(QStringLiteral("yellow")));
        QVERIFY(!time->styleSheet().contains(QStringLiteral("lime")));
    }

    // The bootstrap result window shows the latest run each time it is
    // shown: nothing after a cancelled bootstrap, then the C0 mean and SE
    // of _0B_ after a real one in the same session.
    void aSecondBootstrapAfterACancelledOneShowsItsResults()
    {
        ExampleFolder f;
        Session s;
        s.openExample(f);
        s.window.basicRun();
        const QStringList before = f.listing();
        s.dialogs.answerMessage("Detailed results?", Answer::No);
        s.dialogs.answerInput("Same bootstrap samples =?", "2");
        s.dialogs.cancelInput("Bootstrap");
        QSignalSpy ended(&s.window, &MainWindow::bootstrapEnded);
        s.window.startBootstrap();
        // A run cancelled at a question may be over before this line. wait() looks for a new
        // signal, and would sit out its full minute for one that has already come.
        if (s.window.bootstrapRunning())
            QVERIFY(ended.wait(60000));
        QCOMPARE(f.listing(), before);
        auto* w = qobject_cast<BootResultWindow*>(s.hub.open(WindowId::BootResults, &s.window));
        QVERIFY(w->meanBox()->text().isEmpty());
        // Goes back to the main window, so that the result window is opened anew after the second
        // run. It has been shown empty once and must take up the new results then.
        s.hub.showMain(w);

        s.window.setBootstrapSeed(7);
        s.dialogs.answerMessage("Detailed results?", Answer::No);
        s.dialogs.answerInput("Same bootstrap samples =?", "2");
        s.dialogs.answerInput("Bootstrap", "1000");
        // The sample size is that of the cohort itself, taken from the store, which is 40 for the
        // example.
        s.dialogs.answerInput("Sample size =?", std::to_string(s.store.CohortSize));
        // The spy already holds the end of the cancelled run. The second end is recognised by the
        // count going past this number and not by the spy merely holding something.
        const int endings = ended.count();
        s.window.startBootstrap();
        QVERIFY(ended.count() > endings || ended.wait(120000));
        QFile report(f.path(QStringLiteral("ladybird_0B_Boot_Output.txt")));
        QVERIFY(report.open(QIODevice::ReadOnly));
        const QString text = QString::fromLatin1(report.readAll());
        // Gives the first word after a label that begins a line of the report, or an empty string
        // if there is no such line. The label is escaped because the dots of "S.E." would
        // otherwise stand for any character.
        const auto reported = [&](const QString& label) {
            const QRegularExpression line(QStringLiteral("\\n\\s*") + QRegularExpression::escape(label) +
                                          QStringLiteral("\\s+(\\S+)"));
            return line.match(text).captured(1);
        };
        w = qobject_cast<BootResultWindow*>(s.hub.open(WindowId::BootResults, &s.window));
        // Must come before the comparison: if the label were not found, an empty box would equal
        // an empty text and the test would pass without having compared anything.
        QVERIFY(!reported(QStringLiteral("Mean")).isEmpty());
        QCOMPARE(w->meanBox()->text(), reported(QStringLiteral("Mean")));
        QCOMPARE(w->seBox()->text(), reported(QStringLiteral("S.E.")));
    }

    // Cancel (or Escape) on any question of the bootstrap ends it there:
    // nothing written, no closing message, the state as before.
    void cancelOnEveryBootstrapQuestionWritesNothing_data()
    {
        // One row for each place where the user can turn back, in the order in which the questions
        // come. The text of the row is also the title to cancel, apart from the last, which stands
        // for the file dialog.
        QTest::addColumn<QString>("question");
        for (const char* q : {"Detailed results?", "Same bootstrap samples =?", "Bootstrap", "Sample size =?",
                              "file no. 11"})
            QTest::newRow(q) << QString::fromLatin1(q);
    }

    void cancelOnEveryBootstrapQuestionWritesNothing()
    {
        QFETCH(QString, question);
        ExampleFolder f;
        Session s;
        s.openExample(f);
        s.window.basicRun();
        // File no. 11 is asked for after step 3a, so this row has to run that step first. The
        // other rows go straight from the basic run to the bootstrap.
        if (question == QStringLiteral("file no. 11")) {
            s.dialogs.answerFile(kOpenFile10ATitle, f.path(QStringLiteral("ladybird-lifetable-10A.txt")).toStdString());
            s.window.finitePredationRate(true);
        }
        const QStringList before = f.listing();
        // From here on the questions are taken in order: the one named by the row is cancelled,
        // the ones around it get a plain answer. Answers queued for questions after the cancelled
        // one are simply not used.
        if (question == QStringLiteral("Detailed results?"))
            s.dialogs.answerMessage("Detailed results?", Answer::Cancel);
        else
            s.dialogs.answerMessage("Detailed results?", Answer::No);
        if (question == QStringLiteral("Same bootstrap samples =?"))
            s.dialogs.cancelInput("Same bootstrap samples =?");
        else
            s.dialogs.answerInput("Same bootstrap samples =?", "2");
        if (question == QStringLiteral("Bootstrap"))
            s.dialogs.cancelInput("Bootstrap");
        else
            s.dialogs.answerInput("Bootstrap", "100");
        if (question == QStringLiteral("Sample size =?"))
            s.dialogs.cancelInput("Sample size =?");
        // An empty path is what a cancelled file dialog gives. It is queued for every row, but the
        // other rows are meant to end before this dialog.
        s.dialogs.answerFile(kOpenFile11Title, "");
        s.dialogs.clearAsked();
        QSignalSpy ended(&s.window, &MainWindow::bootstrapEnded);
        s.window.startBootstrap();
        if (s.window.bootstrapRunning())
            QVERIFY(ended.wait(60000));
        // Exactly one end, whether it came inside startBootstrap or while waiting. None would
        // leave the window busy, and two would mean that the end was handled twice.
        QCOMPARE(ended.count(), 1);
        QCOMPARE(f.listing(), before);
        for (const AskedDialog& d : s.dialogs.asked())
            QVERIFY2(d.title != kGoodJobTitle && d.title != "Task completed", d.title.c_str());
        QVERIFY(!s.store.BootDone);
        QVERIFY(!s.enabled(Command::BootResults));
        // The bootstrap can be started again, which it could not after a completed run.
        QVERIFY(s.enabled(Command::Bootstrap));
        QVERIFY(s.buttonsFollowState());
    }

    // A B outside 2..100000 is refused with the range before the box comes back.
    void aBootCountOutOfRangeSaysTheRange()
    {
        ExampleFolder f;
        Session s;
        s.openExample(f);
        s.window.basicRun();
        s.dialogs.answerMessage("Detailed results?", Answer::No);
        s.dialogs.answerInput("Same bootstrap samples =?", "2");
        // Two answers under one title: the first box gets 1, which is below the lowest B of 2 and
        // is refused; the box that comes back is cancelled, which ends the run without a
        // bootstrap.
        s.dialogs.answerInput("Bootstrap", "1");
        s.dialogs.cancelInput("Bootstrap");
        s.dialogs.clearAsked();
        QSignalSpy ended(&s.window, &MainWindow::bootstrapEnded);
        s.window.startBootstrap();
        if (s.window.bootstrapRunning())
            QVERIFY(ended.wait(60000));
        const auto& asked = s.dialogs.asked();
        std::size_t k = 0;
        while (k < asked.size() && asked[k].title != "Bootstrap")
            ++k;
        // If no box titled "Bootstrap" was shown, k stops at the size of the list and this fails.
        // Otherwise it ensures that the two entries after the box exist, which the lines below
        // read.
        QVERIFY(k + 2 < asked.size());
        QCOMPARE(asked[k + 1].kind, AskedDialog::Kind::Message);
        QCOMPARE(QString::fromStdString(asked[k + 1].prompt), QStringLiteral("B must be a whole number from 2 to 100000"));
        QCOMPARE(asked[k + 2].title, std::string("Bootstrap"));
        // The box comes back with the refused entry in it, so the user can correct it and need not
        // type it again.
        QCOMPARE(asked[k + 2].defaultText, std::string("1"));
        QVERIFY(!s.store.BootDone);
    }

    // The life table made by the program itself, in one session: faulty files first, then the
    // sound one, then the bootstrap on shared samples, and last the two windows that show the
    // results. The faults have to come first, because a successful life table opens Px and sets
    // Step3aRun, which the checks after each fault require to be closed and unset.
    void theLifeTableFromTheFecundityFileThenTheBootstrapOnItsOwnSameSamples()
    {
        ExampleFolder f;
        Session s;
        s.openExample(f);
        QVERIFY(!s.enabled(Command::LifeTable));
        QVERIFY(!s.window.findChild<QLabel*>(QStringLiteral("lblLifeTable"))->isVisibleTo(&s.window));
        s.window.basicRun();
        QVERIFY(s.enabled(Command::LifeTable));
        QCOMPARE(s.window.button(Command::LifeTable)->text(), QStringLiteral("Life table (fecundity file)\u2026"));

        // Faults of the fecundity file: the message with its place; nothing
        // is written, the program goes on and the file can be chosen again.
        const struct {
            const char* name;
            // Takes the sound text by value and returns a damaged copy, so the faults do not add
            // up from one round to the next.
            QByteArray (*edit)(QByteArray);
            // The start of the detailed text. For "twice.txt" it stops before the line number,
            // because the repeated line is added at the end of the file and its number depends on
            // the file's length.
            const char* where;
        } faults[] = {
            {"too-few.txt", [](QByteArray t) { return t.replace("\n3,-1", "\n3,0,-1"); }, "too-few.txt: line 13, item 3"},
            {"twice.txt", [](QByteArray t) { return t + "3,-1\n"; }, "twice.txt: line"},
            {"negative.txt", [](QByteArray t) { return t.replace("\n3,-1", "\n3,-2,-1"); }, "negative.txt: line 13"},
        };
        QFile example(f.path(QStringLiteral("ladybird-fecundity.txt")));
        QVERIFY(example.open(QIODevice::ReadOnly));
        const QByteArray eggs = example.readAll();
        const QStringList before = f.listing();
        for (const auto& fault : faults) {
            QFile bad(f.path(QLatin1String(fault.name)));
            QVERIFY(bad.open(QIODevice::WriteOnly));
            bad.write(fault.edit(eggs));
            bad.close();
            s.dialogs.clearAsked();
            s.dialogs.answerFile(kOpenFecundityTitle, bad.fileName().toStdString());
            // A new spy for each fault, so the count below belongs to this file alone.
            QSignalSpy end(&s.hub, &WindowHub::programEndRequested);
            s.window.lifeTable();
            // In contrast to a faulty data file, this error does not ask for the end of the
            // program.
            QCOMPARE(end.count(), 0);
            QVERIFY(!s.dialogs.asked().empty());
            const AskedDialog& shown = s.dialogs.asked().back();
            QCOMPARE(shown.title, std::string(kFecundityErrorTitle));
            QVERIFY2(QString::fromStdString(shown.detail).startsWith(QLatin1String(fault.where)), shown.detail.c_str());
            QVERIFY(s.enabled(Command::LifeTable));
            QVERIFY(!s.enabled(Command::Px));
            QVERIFY(!s.store.Step3aRun);
            // The folder now also holds the damaged files that the test wrote. They are taken out
            // of the listing by name, and what remains must be exactly what was there before.
            QStringList now = f.listing();
            for (const auto& written : faults)
                now.removeAll(QLatin1String(written.name));
            QCOMPARE(now, before);
        }
        // A cancelled file dialog does nothing.
        s.dialogs.answerFile(kOpenFecundityTitle, "");
        s.window.lifeTable();
        QCOMPARE(f.listing().filter(QStringLiteral("Life table")).size(), 0);

        s.dialogs.clearAsked();
        s.dialogs.answerFile(kOpenFecundityTitle, f.path(QStringLiteral("ladybird-fecundity.txt")).toStdString());
        s.window.lifeTable();
        QVERIFY(s.store.Step3aRun);
        QVERIFY(s.enabled(Command::Px));
        // Tells that the life table was made here, so the bootstrap can draw its samples for life
        // table and consumption together and needs no file no. 11.
        QVERIFY(s.window.commandState().lifeTableSamples());
        QVERIFY(QFile::exists(f.path(QStringLiteral("ladybird_0L_Life table.txt"))));
        QVERIFY(QFile::exists(f.path(QStringLiteral("ladybird_10A_SASD and Ovip. age_for_KOLMAR.txt"))));
        const auto& asked = s.dialogs.asked();
        // Guards the access to the last two entries: step 3a's message is the last but one, the
        // life table's the last.
        QVERIFY(asked.size() >= 2);
        // Step 3a's message, then the life table's values as kolmar-cli prints them.
        QVERIFY(QString::fromStdString(asked[asked.size() - 2].prompt).startsWith(QStringLiteral("Psi =15.7022155101297")));
        QCOMPARE(asked.back().title, std::string("Life table"));
        const QString values = QString::fromStdString(asked.back().prompt);
        // The line feed at the end belongs to the check: without it "126.95" would also be found
        // in a longer number such as 126.951.
        for (const char* line : {"Net reproductive rate (R0): 126.95\n", "Intrinsic rate of increase (r): 0.1239\n",
                                 "Finite rate of increase (lambda): 1.1319\n", "Mean generation time (T): 39.11\n"})
            QVERIFY2(values.contains(QLatin1String(line)), line);
        // ψ rounded as the bootstrap report prints it, the full value in the tooltip.
        QCOMPARE(s.window.resultBox("txtPsi")->text(), QStringLiteral("15.7022"));
        QCOMPARE(s.window.resultBox("txtPsi")->toolTip(), QString::fromStdString(finitePredationRateTexts(s.store).psi));
        // The values stay in sight in the results: each by its symbol, on
        // lines that are never cut; their names in the tooltip.
        const auto* line = s.window.findChild<QLabel*>(QStringLiteral("lblLifeTable"));
        QVERIFY(line && line->isVisibleTo(&s.window));
        QVERIFY(!line->wordWrap());
        for (const char* shown : {"R0 = 126.95", "r = 0.1239", "\u03bb = 1.1319", "T = 39.11", "GRR = "})
            QVERIFY2(line->text().contains(QString::fromUtf8(shown)), shown);
        QVERIFY(line->toolTip().contains(QStringLiteral("Intrinsic rate of increase (r) = 0.1239")));
        QVERIFY(s.buttonsFollowState());

        // The bootstrap asks the detailed results and B, no file no. 11, and
        // draws the same samples for the life table and the consumption.
        s.dialogs.clearAsked();
        // The helper queues no answers for the same samples, the sample size or file no. 11, and
        // the loop below confirms that none of them was asked.
        QVERIFY(s.lifeTableBootstrap());
        for (const AskedDialog& d : s.dialogs.asked()) {
            QVERIFY(d.title != kOpenFile11Title);
            QVERIFY(d.title != "Same bootstrap samples =?");
            QVERIFY(d.title != "Sample size =?");
        }
        QVERIFY(QFile::exists(f.path(QStringLiteral("ladybird_11_Boot_samples.txt"))));
        QVERIFY(QFile::exists(f.path(QStringLiteral("ladybird_0B_Boot_Output.txt"))));
        // kolmar-cli run --fecundity --bootstrap same --replicates 200 --seed 2025 prints these.
        QCOMPARE(s.window.resultBox("txtQp")->text(), QStringLiteral("21.825"));
        // The two figures fit the values seen before: 2770.7 / 126.95 = 21.825, and 1 / 21.825 =
        // 0.04582.
        QCOMPARE(s.window.resultBox("txtPc")->text(), QStringLiteral("0.04582"));
        QVERIFY(s.enabled(Command::BootResults));
        QVERIFY(!s.enabled(Command::LifeTable));
        QVERIFY(s.buttonsFollowState());

        // The life-table window now shows the bootstrap's mean, SE and
        // intervals of r, lambda, R0, T and GRR as the report gives them.
        QFile report(f.path(QStringLiteral("ladybird_0L_Life table.txt")));
        QVERIFY(report.open(QIODevice::ReadOnly));
        const QStringList lines = QString::fromLatin1(report.readAll()).split(QStringLiteral("\r\n"));
        // The whole line has to match the pattern here, which is why it allows for spaces in front
        // and any text behind. Reading starts at this heading because the same symbols also stand
        // further up, without bootstrap figures.
        const qsizetype boot = lines.indexOf(QRegularExpression(QStringLiteral("^\\s*Bootstrap of the life table.*")));
        QVERIFY(boot > 0);
        auto* w = qobject_cast<LifeTableWindow*>(s.hub.open(WindowId::LifeTable, &s.window));
        const QTableWidget* grid = w->grid(0);
        QCOMPARE(grid->item(0, 2)->text(), QStringLiteral("SE"));
        QCOMPARE(grid->item(0, 4)->text(), QStringLiteral("Percentile 95%"));
        int checked = 0;
        for (qsizetype k = boot; k < lines.size(); ++k) {
            // Runs of spaces are reduced to one before the split. The line "R0 126.95 128.01 28.2
            // 81.64 to 190.26 ..." gives the value in cell 1, the mean in 2, the SE in 3, and the
            // interval's ends in 4 and 6, with the word "to" in 5.
            const QStringList cells = lines[k].simplified().split(QLatin1Char(' '));
            if (cells.size() < 10 || !QStringList{"r", "lambda", "R0", "T", "GRR"}.contains(cells[0]))
                continue;
            // Row 0 of the grid holds the headings, so the search for the symbol starts at 1.
            for (int row = 1; row < grid->rowCount(); ++row) {
                if (grid->item(row, 0)->text() != cells[0])
                    continue;
                // Compared as numbers, so that a difference in trailing zeros between window and
                // report does not count.
                QCOMPARE(grid->item(row, 2)->text().toDouble(), cells[3].toDouble()); // SE
                QCOMPARE(grid->item(row, 3)->text().toDouble(), cells[2].toDouble()); // mean
                const QStringList percentile = grid->item(row, 4)->text().split(QStringLiteral(" to "));
                QCOMPARE(percentile.size(), 2);
                QCOMPARE(percentile[0].toDouble(), cells[4].toDouble());
                QCOMPARE(percentile[1].toDouble(), cells[6].toDouble());
                QVERIFY(!grid->item(row, 2)->toolTip().isEmpty());
                ++checked;
            }
        }
        // All five parameters must have been found and compared. Without this count, a changed
        // layout of the report would make the loop skip every line and the test would still pass.
        QCOMPARE(checked, 5);
        s.hub.showMain(w);

        // The output list names the life table's files.
        auto* list = qobject_cast<OutputFilesWindow*>(s.hub.open(WindowId::OutputFiles, &s.window));
        QStringList names;
        for (int row = OutputFilesWindow::firstLifeTableRow(); row < list->rowCount(); ++row) {
            QVERIFY(list->rowShown(row));
            // Only rows whose file can be opened are collected; the others appear in the list but
            // are not counted as files of this run.
            if (list->openButton(row)->isEnabled())
                names << QFileInfo(list->box(row)->text()).fileName();
        }
        for (const char* name : {"ladybird_0L_Life table.txt", "ladybird_0L1_Life table by age.txt",
                                 "ladybird_0L2_Life table by age-stage.txt", "ladybird_10_SASD and Ovip. age_for_KOLMAR.txt",
                                 "ladybird_10A_SASD and Ovip. age_for_KOLMAR.txt",
                                 "ladybird_0A_Finite_Predation_Rate_etc.txt"})
            QVERIFY2(names.contains(QLatin1String(name)), name);
    }

    void theBootstrapAfterTheLifeTableDrawsFromTheTableShown()
    {
        // The fecundity file is edited on disk between the life table and its
        // bootstrap: the bootstrap still draws the samples of the table shown
        // (read once), not of the file as it is now.
        ExampleFolder f;
        Session s;
        s.openExample(f);
        s.window.basicRun();
        const QString eggs = f.path(QStringLiteral("ladybird-fecundity.txt"));
        s.dialogs.answerFile(kOpenFecundityTitle, eggs.toStdString());
        s.window.lifeTable();
        QVERIFY(s.window.commandState().lifeTableSamples());
        const QString shown = s.window.findChild<QLabel*>(QStringLiteral("lblLifeTable"))->text();
        // Shows that the table on the window comes from the file before the edit, the state the
        // bootstrap is later measured against.
        QVERIFY(shown.contains(QStringLiteral("R0 = 126.95")));

        QFile file(eggs);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QByteArray text = file.readAll();
        file.close();
        const QByteArray first = "0,0,0,0,0,1,3,5,6,9,11,5,7,6,6,";
        QVERIFY(text.contains(first));
        // The same number of items is kept, so the file would still be read without an error if it
        // were opened again. It would then yield other figures, since the ten numbers replaced by
        // zeros add up to 59.
        text.replace(first, "0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,");
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(text);
        file.close();

        QVERIFY(s.lifeTableBootstrap());
        // The values of the unedited file (kolmar-cli run --fecundity
        // --bootstrap same --replicates 200 --seed 2025 prints these).
        QCOMPARE(s.window.resultBox("txtQp")->text(), QStringLiteral("21.825"));
        QCOMPARE(s.window.resultBox("txtPc")->text(), QStringLiteral("0.04582"));
        QFile report(f.path(QStringLiteral("ladybird_0L_Life table.txt")));
        QVERIFY(report.open(QIODevice::ReadOnly));
        const QByteArray written = report.readAll();
        QVERIFY(written.contains("Bootstrap of the life table on the same samples as the consumption, B = 200"));
        // The value, the mean, the SE and the interval of R0 with B = 200 and seed 2025. Mean and
        // interval depend on the fecundities drawn, so reading the edited file again would change
        // this line. The spaces are part of the comparison, and a new column width has to be
        // carried over here.
        QVERIFY(written.contains("    R0        126.95      128.01      28.2     81.64 to 190.26"));
    }

    void theLifeTableWindowShowsCopiesAndSavesItsTablesAndCharts()
    {
        ExampleFolder f;
        Session s;
        s.openExample(f);
        s.window.basicRun();
        auto* open = s.window.findChild<QPushButton*>(QStringLiteral("cmdLifeTableWindow"));
        // The button that opens the window is kept out of sight until there is a life table to
        // show.
        QVERIFY(open && !open->isVisibleTo(&s.window));
        s.dialogs.answerFile(kOpenFecundityTitle, f.path(QStringLiteral("ladybird-fecundity.txt")).toStdString());
        s.window.lifeTable();
        QVERIFY(open->isVisibleTo(&s.window));
        open->click();
        auto* w = qobject_cast<LifeTableWindow*>(s.hub.existing(WindowId::LifeTable));
        QVERIFY(w && w->isVisible());
        QCOMPARE(w->tabs()->count(), kLifeTableTableCount + 1);

        // The tables are the core's: the parameters, l(x)... by age, and the
        // age-stage tables, whose rows are the ages and columns the stages.
        const QStringList parameters = w->tableText(0).split(QLatin1Char('\n'));
        QCOMPARE(parameters[0], QStringLiteral("Symbol\tValue\tSE\tMeaning"));
        // The grid shows the value rounded; Copy gives it whole.
        QCOMPARE(w->grid(0)->item(1, 1)->text(), QStringLiteral("0.1239"));
        // Row 0 holds the headings, so row 1 is the first parameter, r, and field 1 its value;
        // field 0 is the symbol.
        const QString r = parameters[1].section(QLatin1Char('\t'), 1, 1);
        // The rounded "0.1239" has six characters, so a text of more than eight cannot be the
        // rounded one. The next line then checks that it rounds to what the grid shows.
        QVERIFY(r.size() > 8);
        QCOMPARE(QString::number(r.toDouble(), 'f', 4), QStringLiteral("0.1239"));
        // The ages run from 0 to MaxAge, which makes MaxAge + 1 rows, and the headings are one
        // more.
        QCOMPARE(w->grid(1)->rowCount(), s.store.MaxAge + 2);
        QCOMPARE(w->grid(1)->item(0, 1)->text(), QStringLiteral("l(x)"));
        QCOMPARE(w->grid(4)->columnCount(), s.store.StageCount + 2);
        // Emptied first, so that nothing copied earlier can pass for the result of the key press.
        QApplication::clipboard()->clear();
        w->grid(1)->setFocus();
        QTest::keySequence(w->grid(1), QKeySequence::Copy);
        QCOMPARE(QApplication::clipboard()->text(), w->tableText(1));
        const QString csv = f.path(QStringLiteral("by age.csv"));
        QVERIFY(w->saveTableCsv(1, csv));
        QFile written(csv);
        QVERIFY(written.open(QIODevice::ReadOnly));
        const QByteArray bytes = written.readAll();
        QVERIFY(bytes.startsWith("Age,l(x),m(x),l(x)m(x),R(x)\r\n0,1,0,0,0\r\n"));
        // A folder that does not exist makes saving fail with false, and the caller learns of it.
        QVERIFY(!w->saveTableCsv(1, f.path(QStringLiteral("no/such/folder/x.csv"))));

        // The charts: l(x), m(x), l(x)m(x) in one, e(x,j) and v(x,j) a series per stage.
        const int series[] = {3, s.store.StageCount + 1, s.store.StageCount + 1};
        for (int k = 0; k < kLifeTableChartCount; ++k) {
            const auto& model = w->chart(k)->model();
            QVERIFY(model.visible);
            // Each series takes two columns of the model, so the first chart with its 3 series has
            // 6.
            QCOMPARE(model.columnCount(), 2 * series[k]);
        }
        QCOMPARE(QString::fromStdString(w->chart(2)->model().title), QStringLiteral("Age-stage specific reproductive value"));
        const QString svg = f.path(QStringLiteral("vxj.svg"));
        QVERIFY(w->chart(2)->saveImage(svg, charts::ImageFormat::Svg));
        QVERIFY(QFileInfo(svg).size() > 1000);
    }

    // The other way to the same bootstrap: the life table comes from file 10A and the samples from
    // file no. 11, where the longer test above makes both itself. After the completed run it also
    // checks which commands are closed for good and which chart is shown.
    void bootstrapWithTheCompanionsSamples()
    {
        ExampleFolder f;
        Session s;
        s.openExample(f);
        s.window.basicRun();
        s.dialogs.answerFile(kOpenFile10ATitle, f.path(QStringLiteral("ladybird-lifetable-10A.txt")).toStdString());
        s.window.finitePredationRate(true);
        // ψ, ω and ln ω stay in sight after the step's message box.
        const FinitePredationRateTexts shown = finitePredationRateTexts(s.store);
        // A "-" stands in for a logarithm that cannot be given, so it must not appear here. The
        // lengths make sure that the comparisons below are not made between empty texts.
        QVERIFY(shown.psi.size() > 2 && shown.omega.size() > 2 && shown.lnOmega != "-");
        // Shown with 4 decimals; the full values in the tooltips.
        QCOMPARE(s.window.resultBox("txtPsi")->toolTip(), QString::fromStdString(shown.psi));
        QCOMPARE(s.window.resultBox("txtOmega")->toolTip(), QString::fromStdString(shown.omega));
        QCOMPARE(s.window.resultBox("txtLnOmega")->toolTip(), QString::fromStdString(shown.lnOmega));
        QCOMPARE(s.window.resultBox("txtPsi")->text(), QString::number(s.store.Psi, 'f', 4));
        QCOMPARE(s.window.resultBox("txtOmega")->text(), QString::number(s.store.Omega, 'f', 4));
        // Ties the two boxes together: the logarithm in the tooltip must be that of the stored
        // omega up to 1e-12, which the four decimals in the box could not show.
        QVERIFY(std::abs(std::log(s.store.Omega) - s.window.resultBox("txtLnOmega")->toolTip().toDouble()) < 1e-12);
        s.dialogs.clearAsked();
        s.dialogs.answerMessage("Detailed results?", Answer::No);
        s.dialogs.answerInput("Same bootstrap samples =?", "2"); // after step 3a the same samples all the same
        s.dialogs.answerFile(kOpenFile11Title, f.path(QStringLiteral("ladybird-lifetable-11_Boot_samples.txt")).toStdString());
        s.dialogs.answerMessage("Normal density curve.", Answer::No);
        QSignalSpy ended(&s.window, &MainWindow::bootstrapEnded);
        s.window.startBootstrap();
        QVERIFY(ended.wait(120000));
        QVERIFY(QFile::exists(f.path(QStringLiteral("ladybird_0B_Boot_Output.txt"))));
        QCOMPARE(s.window.resultBox("txtQp")->text(), QStringLiteral("21.825"));
        QCOMPARE(s.window.resultBox("txtPc")->text(), QStringLiteral("0.04582"));
        QVERIFY(s.enabled(Command::BootResults));
        // A completed bootstrap closes the steps before it, including the bootstrap itself; a
        // cancelled one leaves them open.
        QVERIFY(!s.enabled(Command::Bootstrap));
        QVERIFY(!s.enabled(Command::Step3));
        QVERIFY(!s.enabled(Command::BasicRun));
        QVERIFY(!s.enabled(Command::OpenDataFile));
        QVERIFY(!s.enabled(Command::Sxj));
        // The frequency chart takes the place of the curve chart, so exactly one of the two is on
        // show.
        QVERIFY(s.window.frequencyChart()->isVisibleTo(&s.window));
        QVERIFY(!s.window.curveChart()->isVisibleTo(&s.window));
        QCOMPARE(s.dialogs.asked().back().title, std::string("Good job!"));
        // The time label's tooltip tells which samples ran and what its colours mean.
        const QString tip = s.window.findChild<QLabel*>(QStringLiteral("lblBootBegin"))->toolTip();
        QVERIFY(tip.contains(QStringLiteral("the life table's samples (file no. 11)")));
        QVERIFY(tip.contains(QStringLiteral("between yellow and green at every 1000 replicates")));
        // No answer for B is queued in this test: the 1000 comes with the samples of file no. 11.
        QCOMPARE(s.window.findChild<QWidget*>(QStringLiteral("bootProgress"))->toolTip(),
                 QStringLiteral("Replicates done of B = 1000, of the life table's samples (file no. 11)"));
    }



    void everyEndingOfTheBootstrapLeavesTheButtonsAsTheStateSays_data()
    {
        QTest::addColumn<QString>("ending");
        QTest::addColumn<bool>("completed");
        for (const char* e : {"first question cancelled", "B cancelled", "cancelled mid-run", "bad file no. 11"})
            QTest::newRow(e) << QString::fromLatin1(e) << false;
        QTest::newRow("completed") << QStringLiteral("completed") << true;
    }

    // Runs the bootstrap to one of five ends and then asks the same questions of each: one end
    // signal, nothing running, nothing busy, and buttons that agree with the state. The checks
    // that depend on the outcome are written with completed, so both outcomes go through the same
    // lines.
    void everyEndingOfTheBootstrapLeavesTheButtonsAsTheStateSays()
    {
        QFETCH(QString, ending);
        QFETCH(bool, completed);
        ExampleFolder f;
        Session s;
        s.openExample(f);
        s.window.basicRun();
        // These two rows need file no. 11, which is asked for after step 3a.
        if (completed || ending == QLatin1String("bad file no. 11")) {
            s.dialogs.answerFile(kOpenFile10ATitle, f.path(QStringLiteral("ladybird-lifetable-10A.txt")).toStdString());
            s.window.finitePredationRate(true);
        }
        const QStringList before = f.listing();
        QSignalSpy ended(&s.window, &MainWindow::bootstrapEnded);
        QSignalSpy progress(&s.window, &MainWindow::bootstrapProgressShown);
        if (ending == QLatin1String("first question cancelled")) {
            s.dialogs.answerMessage("Detailed results?", Answer::Cancel);
        } else if (ending == QLatin1String("B cancelled")) {
            s.dialogs.answerMessage("Detailed results?", Answer::No);
            s.dialogs.answerInput("Same bootstrap samples =?", "2");
            s.dialogs.cancelInput("Bootstrap");
        } else if (ending == QLatin1String("cancelled mid-run")) {
            s.answerLongOwnSamples();
        } else {
            QString file11 = f.path(QStringLiteral("ladybird-lifetable-11_Boot_samples.txt"));
            if (!completed) {
                file11 = f.path(QStringLiteral("bad-11.txt"));
                QFile bad(file11);
                QVERIFY(bad.open(QIODevice::WriteOnly));
                bad.write("not a bootstrap file\r\n");
            }
            s.dialogs.answerMessage("Detailed results?", Answer::No);
            // Here the answer is 1, while the test with the companion's samples gives 2: after
            // step 3a either one leads to the life table's samples.
            s.dialogs.answerInput("Same bootstrap samples =?", "1");
            s.dialogs.answerFile(kOpenFile11Title, file11.toStdString());
            s.dialogs.answerMessage("Normal density curve.", Answer::No);
        }
        // Taken after the test has written its own faulty file, so that this file is not mistaken
        // for an output of the bootstrap.
        const QStringList withBadFile = f.listing();
        s.window.startBootstrap();
        if (ending == QLatin1String("cancelled mid-run")) {
            // The first sign of progress shows that replicates are being drawn, so the cancel
            // falls into the run itself and not into its questions.
            QVERIFY(progress.wait(60000));
            QVERIFY(s.buttonsFollowState());
            QVERIFY(!s.enabled(Command::Sxj));
            s.window.cancelBootstrap();
        }
        if (ended.isEmpty())
            QVERIFY(ended.wait(120000));
        // Leaves time for a late second signal from the worker, so that an end handled twice would
        // show in the count below.
        QTest::qWait(20);
        QCOMPARE(ended.count(), 1);
        QVERIFY(!s.window.bootstrapRunning());
        QVERIFY(!s.window.commandState().busy());
        QVERIFY(s.buttonsFollowState());
        QCOMPARE(s.enabled(Command::Sxj), !completed);
        QCOMPARE(s.enabled(Command::BootResults), completed);
        QCOMPARE(s.enabled(Command::Bootstrap), !completed);
        QCOMPARE(s.window.frequencyChart()->isVisibleTo(&s.window), completed);
        QCOMPARE(s.window.curveChart()->isVisibleTo(&s.window), !completed);
        if (completed) {
            QVERIFY(f.listing().contains(QStringLiteral("ladybird_0B_Boot_Output.txt")));
        } else {
            QCOMPARE(f.listing(), withBadFile);
            QVERIFY(withBadFile.size() >= before.size());
        }
        if (ending == QLatin1String("bad file no. 11"))
            QCOMPARE(s.dialogs.asked().back().title, std::string(kBootFileErrorTitle));
    }

    void endingTheProgramDuringABootstrapEndsIt_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("End at the worker's first question") << QStringLiteral("question");
        QTest::newRow("End mid-run") << QStringLiteral("end");
        QTest::newRow("the frame closed mid-run") << QStringLiteral("frame");
    }

    // The program may be ended while the worker is asking or computing. The run must then be over
    // before the end returns, since the worker must not go on using a window and store that are
    // about to disappear.
    void endingTheProgramDuringABootstrapEndsIt()
    {
        QFETCH(QString, how);
        ExampleFolder f;
        Session s;
        s.openExample(f);
        s.window.basicRun();
        const QStringList before = f.listing();
        s.answerLongOwnSamples();
        QSignalSpy progress(&s.window, &MainWindow::bootstrapProgressShown);
        QSignalSpy end(&s.hub, &WindowHub::programEndRequested);
        s.window.startBootstrap();
        QVERIFY(s.window.bootstrapRunning());
        // The first row goes on at once, before the event loop has run, so the worker's first
        // question is still unanswered. The other two wait until replicates are being drawn.
        if (how != QLatin1String("question"))
            QVERIFY(progress.wait(60000));
        // The number of questions so far. A question put after the end would add to the list and
        // show up in the comparison below.
        const std::size_t asked = s.dialogs.asked().size();
        if (how == QLatin1String("frame")) {
            s.window.show();
            s.window.close();
        } else {
            s.hub.endProgram(); // every "End" and the dedication's button
        }
        // The run is over when the program's end returns ...
        QVERIFY(!s.window.bootstrapRunning());
        // Closing the frame and ending through the hub must both ask for the end of the program,
        // and do so just once.
        QCOMPARE(end.count(), 1);
        // ... and nothing is asked or written afterwards.
        QTest::qWait(100);
        QCOMPARE(s.dialogs.asked().size(), asked);
        QCOMPARE(f.listing(), before);
        QVERIFY(!s.window.bootstrapRunning());
        // Nothing starts again.
        s.answerLongOwnSamples();
        // Answers are ready again, so if this start were not refused, a new run would get going
        // and the next line would fail.
        s.window.startBootstrap();
        QVERIFY(!s.window.bootstrapRunning());
    }

    // Five runs in one session, so that something left over from one, such as a late signal or a
    // flag not reset, would disturb the next.
    void startCancelAndWaitEndEachRunOnce()
    {
        ExampleFolder f;
        Session s;
        s.openExample(f);
        s.window.basicRun();
        const QStringList before = f.listing();
        QSignalSpy ended(&s.window, &MainWindow::bootstrapEnded);
        for (int run = 1; run <= 5; ++run) {
            s.answerLongOwnSamples();
            s.window.startBootstrap();
            QVERIFY(s.window.bootstrapRunning());
            s.window.cancelBootstrap();
            // Returns when the run is over and its end has been handled, so the count is right on
            // the next line without the event loop having run in between.
            s.window.waitForBootstrap();
            QCOMPARE(ended.count(), run);
            // The worker thread's own signal of this end comes later.
            QTest::qWait(20);
            // The worker's signal, delivered during the short wait, belongs to an end already
            // dealt with and must not be counted again.
            QCOMPARE(ended.count(), run);
            QVERIFY(s.buttonsFollowState());
            QVERIFY(s.enabled(Command::Bootstrap));
        }
        QCOMPARE(f.listing(), before);
    }
};

// Makes a main function that builds the application object and runs the slots. The include after
// it brings in the code that moc generates for a Q_OBJECT class defined in a .cpp file, and it has
// to come after the class.
QTEST_MAIN(MainWindowTest)
#include "main_window_test.moc"
