// SPDX-License-Identifier: GPL-3.0-or-later
// The information windows: their captions, the moves between them and the
// main window, the fixed texts, the example cohort of the introduction and
// printing a window's image.
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QtTest>

#include "store/cohort_store.h"
#include "ui/info/dedication_window.h"
#include "ui/info/pictures.h"
#include "ui/info/print_help_window.h"
#include "ui/main/quotations.h"
#include "ui/app/window_hub.h"
#include "ui/app/window_printer.h"

using namespace kolmar::ui;

// Makes the enum storable in a QVariant, which the test tables with a WindowId column need. The
// macro has to stand outside all namespaces and after the full definition of the type, so the name
// is written out here.
Q_DECLARE_METATYPE(kolmar::ui::WindowId)

namespace {

// Returns the first button below the window whose text equals the caption exactly, letter case
// included, or null if there is none. The search goes through nested panels too, because
// findChildren is recursive by default.
QPushButton* button(QWidget* window, const QString& caption)
{
    for (QPushButton* b : window->findChildren<QPushButton*>())
        if (b->text() == caption)
            return b;
    return nullptr;
}

} // namespace

// QtTest runs the private slots as test functions, and a slot ending in _data fills the table for
// the slot of the same name. Every function and every table row gets its own hub and main window,
// so no visibility carries over from one to the next.
class InfoWindowsTest : public QObject {
    Q_OBJECT
private:
    // Handed to each new hub. As a member it lives longer than any hub, since cleanup deletes the
    // hub while the test object still exists.
    kolmar::CohortStore store_;
    WindowHub* hub_ = nullptr;
    QWidget* main_ = nullptr;

private slots:
    // QtTest calls this before each test function and, for functions with a table, before each
    // row.
    void init()
    {
        hub_ = new WindowHub(store_);
        main_ = new QWidget;
        // The hub has to know the main window before a test closes a window or presses a back
        // button, because those moves end with the main window being shown.
        hub_->setMainWindow(main_);
    }

    void cleanup()
    {
        // The hub goes first, because it was given the pointer to the main window. QtTest runs
        // cleanup after a failed check as well, so nothing is left over for the next test.
        delete hub_;
        delete main_;
    }

    // The wording and the capitals of the back buttons differ from window to window, and they are
    // compared exactly. IntroDiagram and IntroPicture share the caption "Introduction"; their back
    // buttons, "Go to mainform" and "OK", tell them apart.
    void captionsAndBackButtons_data()
    {
        QTest::addColumn<WindowId>("id");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("back");
        QTest::newRow("dataform") << WindowId::DataFormat << "Dataform" << "Back to Main form";
        QTest::newRow("Howto") << WindowId::Note << "Note well!" << "Back to the main form";
        QTest::newRow("Intro0") << WindowId::IntroDiagram << "Introduction" << "Go to mainform";
        QTest::newRow("Intro1") << WindowId::IntroStages
                                << "Introduction I: The importance of age, stage and sex in life table analysis"
                                << "Go to Mainform";
        QTest::newRow("Introfrm") << WindowId::IntroPicture << "Introduction" << "OK";
        QTest::newRow("Druckaus") << WindowId::PrintHelp << "How to print" << "Go Back to the main form";
        QTest::newRow("Referenc") << WindowId::References << "References" << "Back to main form";
        QTest::newRow("Quiz") << WindowId::Quiz << "Quiz" << "Back to the mainform";
    }

    // Opening hides the window it came from; the back button hides the window
    // and brings the main window back.
    void captionsAndBackButtons()
    {
        QFETCH(WindowId, id);
        QFETCH(QString, caption);
        QFETCH(QString, back);
        // Shown first so that the later check for a hidden main window proves that open() hid it.
        // A widget that was never shown would pass that check anyway.
        main_->show();
        SecondaryWindow* w = hub_->open(id, main_);
        QCOMPARE(w->windowTitle(), caption);
        QVERIFY(w->isVisible());
        QVERIFY(!main_->isVisible());
        QPushButton* b = button(w, back);
        // A missing button ends the test here, with the wanted caption as the message, before the
        // pointer is used.
        QVERIFY2(b, qPrintable(back));
        b->click();
        QVERIFY(!w->isVisible());
        QVERIFY(main_->isVisible());
    }

    // The main window is not shown by the test itself, so its being visible at the end can only
    // come from closing the quiz window.
    void closingByTheFrameShowsTheMainWindow()
    {
        SecondaryWindow* w = hub_->open(WindowId::Quiz, main_);
        QVERIFY(!main_->isVisible());
        w->close();
        QVERIFY(!w->isVisible());
        QVERIFY(main_->isVisible());
    }

    void printButtons()
    {
        // A local table is enough because the windows are only searched for their button, not
        // opened. DataFormat and PrintHelp say "Print this page", the others "Print form". The
        // first missing button ends the test and its caption becomes the message.
        const struct {
            WindowId id;
            const char* caption;
        } cases[] = {{WindowId::DataFormat, "Print this page"}, {WindowId::Note, "Print form"},
                     {WindowId::IntroDiagram, "Print form"},    {WindowId::IntroStages, "Print form"},
                     {WindowId::IntroPicture, "Print form"},    {WindowId::PrintHelp, "Print this page"},
                     {WindowId::References, "Print form"},      {WindowId::Quiz, "Print form"}};
        for (const auto& c : cases)
            QVERIFY2(button(hub_->window(c.id), QString::fromLatin1(c.caption)), c.caption);
    }

    void endButtonsEndTheProgram_data()
    {
        QTest::addColumn<WindowId>("id");
        QTest::addColumn<QString>("caption");
        QTest::newRow("Howto End") << WindowId::Note << "End";
        QTest::newRow("Intro1 End") << WindowId::IntroStages << "End";
    }

    void endButtonsEndTheProgram()
    {
        QFETCH(WindowId, id);
        QFETCH(QString, caption);
        // The spy records only signals sent after it was created, so it has to exist before the
        // click.
        QSignalSpy ended(hub_, &WindowHub::programEndRequested);
        SecondaryWindow* w = hub_->open(id, main_);
        button(w, caption)->click();
        QCOMPARE(ended.count(), 1);
        // An "End" button must not take the path of the back button, which would bring the main
        // window up again.
        QVERIFY(!main_->isVisible());
    }

    void moreIntroductionOpensTheStagesWindow()
    {
        SecondaryWindow* intro0 = hub_->open(WindowId::IntroDiagram, main_);
        button(intro0, QStringLiteral("More introduction"))->click();
        QVERIFY(!intro0->isVisible());
        // The click has to lead to this window by itself; the test does not open it. A null result
        // fails the next check before isVisible is called.
        SecondaryWindow* intro1 = hub_->existing(WindowId::IntroStages);
        QVERIFY(intro1 && intro1->isVisible());
        QVERIFY(!main_->isVisible());
    }

    // The path is References, then Dedication, then the end. "Quit" alone asks for no end, so the
    // count is 0 while the dedication is shown and becomes 1 only with the click on its button.
    void quitLeadsToTheDedicationWhichEndsTheProgram()
    {
        QSignalSpy ended(hub_, &WindowHub::programEndRequested);
        SecondaryWindow* refs = hub_->open(WindowId::References, main_);
        button(refs, QStringLiteral("Quit"))->click();
        QVERIFY(!refs->isVisible());
        // The cast gives null both for no window and for a window of another class, so the check
        // below covers the two cases.
        auto* dedication = qobject_cast<DedicationWindow*>(hub_->existing(WindowId::Dedication));
        QVERIFY(dedication && dedication->isVisible());
        QCOMPARE(dedication->windowTitle(), QStringLiteral("Dedication"));
        QCOMPARE(ended.count(), 0);
        QVERIFY(!main_->isVisible());

        dedication->findChild<QPushButton*>(QStringLiteral("cmdSaying"))->click();
        QCOMPARE(ended.count(), 1);
        // The windows closed while the program ends ask for no second end.
        dedication->close();
        QCOMPARE(ended.count(), 1);
        QVERIFY(!main_->isVisible());
    }

    // Closing the frame has another meaning here than for the quiz window: the program ends and
    // the main window stays hidden.
    void closingTheDedicationEndsTheProgram()
    {
        QSignalSpy ended(hub_, &WindowHub::programEndRequested);
        SecondaryWindow* dedication = hub_->open(WindowId::Dedication, main_);
        dedication->close();
        QCOMPARE(ended.count(), 1);
        QVERIFY(!main_->isVisible());
    }

    void dedicationShowsTheSayingOfItsBand()
    {
        auto* dedication = qobject_cast<DedicationWindow*>(hub_->window(WindowId::Dedication));
        const auto& sayings = dedicationSayings();
        // Each pair holds a number and the index of the saying expected for it. The index does not
        // simply rise with the number: 0.05 and 0.25 both give saying 0, while 0.15 between them
        // gives saying 1.
        for (const auto& [r, k] : {std::pair{0.05, 0}, {0.15, 1}, {0.25, 0}, {0.5, 2}, {0.95, 3}}) {
            dedication->showSayingFor(r);
            QCOMPARE(dedication->sayingText(), QString::fromStdString(sayingWithAuthor(sayings[k])));
        }
        // Which saying load() shows is left open; the text only has to be one from the list.
        dedication->load();
        bool known = false;
        for (const Saying& s : sayings)
            known = known || dedication->sayingText() == QString::fromStdString(sayingWithAuthor(s));
        QVERIFY(known);
    }

    void howToPrintText()
    {
        // The pieces are joined by the language into one string without line breaks. The spaces at
        // their ends, the four at the start and the double ones between sentences therefore all
        // count in the comparison.
        const QString expected = QStringLiteral(
            "    To print the output file: 1. Open the output file using any word processing program (Word, Word "
            "Perfect, etc.) 2. Use \"Edit\" and \"Select All\" to select the whole output file. 3. Change font to "
            "Courier (or any other non proportional font). If it is already in fixed size font, you don't need to "
            "do anything. 4. Change the font size to 8 points. 5. Change the line space to single. 6. Print the "
            "output file.  The graphic files contain graphic data.  You can use any commercial graphic programs "
            "(Excel, Lotus, SigmaPlot, PowerPoint, Freelance, etc) to import these data and plot the figures "
            "yourself. To ensure that you plot the figures correctly, you should compare your figures with those "
            "plotted by this program.");
        QCOMPARE(PrintHelpWindow::helpText(), expected);
        auto* box = hub_->window(WindowId::PrintHelp)->findChild<QTextEdit*>();
        QVERIFY(box);
        QCOMPARE(box->toPlainText(), expected);
        QVERIFY(box->isReadOnly());
        // Qt returns -1 here for a font whose size was set in pixels, so the size has to be set in
        // points.
        QCOMPARE(box->font().pointSize(), 14);
    }

    void dataFormatShowsTheExampleAndItsExplanation()
    {
        SecondaryWindow* w = hub_->window(WindowId::DataFormat);
        QStringList lines;
        for (QLabel* l : w->findChild<QWidget*>(QStringLiteral("exampleFile"))->findChildren<QLabel*>())
            lines << l->text();
        QVERIFY(lines.contains(QStringLiteral(" 1,M,2,3,6,2,-1,2,5,5,-1,-1,2, ...,-1")));
        QVERIFY(lines.contains(QStringLiteral(" 6,N,3,2,-4,-1,3,5,-1,-1")));
        QVERIFY(lines.contains(QStringLiteral(" N,Egg,Larva,Pupa,Unknown")));
        // On a string list indexOf compares whole entries, leading space included. Index 3 makes "
        // 20" the fourth label found in the panel.
        QCOMPARE(lines.indexOf(QStringLiteral(" 20")), 3);
        QVERIFY(lines.indexOf(QStringLiteral(" Larva,Pupa")) < lines.indexOf(QStringLiteral(" 1,M,2,3,6,2,-1,2,5,5,-1,-1,2, ...,-1")));
    }

    // A life history holds the days spent in each stage, and a negative last value marks death in
    // that stage. The first individual lived 2 + 5 + 6 + 2 = 15 days, which is why its consumption
    // list has 15 values.
    void exampleCohortOfTheIntroduction()
    {
        const auto& cohort = exampleLifeHistories();
        QCOMPARE(cohort.size(), std::size_t(20));
        const LifeHistory& first = cohort.front();
        QCOMPARE(first.sex, 'M');
        // The extra parentheses keep the commas inside the braces from being read as separators of
        // the macro's arguments.
        QCOMPARE(first.durations, (std::vector<int>{2, 5, 6, 2}));
        QCOMPARE(first.consumption.size(), std::size_t(15));
        QCOMPARE(first.consumption[0], 0.0);
        QCOMPARE(first.consumption[1], 0.0);
        // Of the 15 values the summary shows the first four and the last two, with dots between
        // them. The five values tried at the end of this test are written out in full.
        QCOMPARE(consumptionSummary(first.consumption), QStringLiteral("0, 0, 1, 4,......, 4, 2"));
        // 19 died as a pupa (third stage), 20 as a larva (second stage).
        QCOMPARE(cohort[18].sex, 'N');
        QCOMPARE(cohort[18].durations.size(), std::size_t(3));
        QVERIFY(cohort[18].durations.back() < 0);
        QCOMPARE(cohort[19].sex, 'N');
        QCOMPARE(cohort[19].durations.size(), std::size_t(2));
        QVERIFY(cohort[19].durations.back() < 0);
        // Each list has one value per day of life.
        for (const LifeHistory& ind : cohort) {
            int days = 0;
            // The sign only marks death; the days were lived all the same. Without abs the last
            // stage of an individual that died would shorten its life instead of adding to it.
            for (int d : ind.durations)
                days += std::abs(d);
            QCOMPARE(static_cast<int>(ind.consumption.size()), days);
        }
        QCOMPARE(consumptionSummary({0, 0, 1, 4, 7}), QStringLiteral("0, 0, 1, 4, 7"));
    }

    void printingAWindowWritesAPdf()
    {
        // Removes the folder and the PDF when the test returns, also after a failed check. The
        // QFile is declared later and so is closed before that.
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString path = dir.filePath(QStringLiteral("intro.pdf"));
        SecondaryWindow* w = hub_->open(WindowId::IntroDiagram, main_);
        QVERIFY(printWindowToPdf(w, path));
        QFile pdf(path);
        QVERIFY(pdf.open(QIODevice::ReadOnly));
        QVERIFY(pdf.size() > 0);
        // Every PDF begins with these four bytes, so a file that is merely not empty does not
        // pass.
        QCOMPARE(pdf.read(4), QByteArray("%PDF"));
    }
};

// Supplies main() with a QApplication, which widgets need. The moc output is included below
// because the class with Q_OBJECT is defined in a .cpp file.
QTEST_MAIN(InfoWindowsTest)
#include "info_windows_test.moc"
