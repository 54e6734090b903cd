// SPDX-License-Identifier: GPL-3.0-or-later
// The comparison of treatments from the desktop program: the form's texts
// turned into options (and the messages of texts that cannot run), a small
// comparison of two copies of the example cohort through the window, a run
// cancelled at once, and a data error in one treatment's file, which stops
// the comparison but not the program.
#include <QAbstractButton>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QtTest>
#include <cmath>

#include "store/cohort_store.h"
#include "ui/main/command_state.h"
#include "ui/compare/compare_form.h"
#include "ui/compare/compare_window.h"
#include "ui/main/main_window.h"
#include "ui/screenshots/scripted_dialogs.h"
#include "ui/app/window_hub.h"

using namespace kolmar;
using namespace kolmar::ui;

namespace {

// Checks the comparison of treatments on two levels. The functions that turn form texts into
// options and results into table rows are called directly, with no window. The window tests copy
// example files into a temporary folder, open the comparison window through a hub in a Session,
// start it with run() and wait with waitForRun(), then look at the result, the tables, the
// recorded dialogs and the folder. The environment variable KOLMAR_SOURCE_DIR must name the source
// tree, because the example files are read from there.
QString source(const QString& relative)
{
    return qEnvironmentVariable("KOLMAR_SOURCE_DIR") + QLatin1Char('/') + relative;
}

// Two treatments made of the example cohort: ladybird.txt and a copy.
struct TwoCohorts {
    // The folder is deleted with this object. Tests declare it before the Session, so the window
    // is gone before its files are.
    QTemporaryDir dir;
    TwoCohorts()
    {
        // Equal contents under two names: the names tell the treatments apart, while their
        // estimates must come out equal.
        QFile::copy(source(QStringLiteral("examples/ladybird.txt")), path(QStringLiteral("ladybird.txt")));
        QFile::copy(source(QStringLiteral("examples/ladybird.txt")), path(QStringLiteral("ladybird2.txt")));
    }
    QString path(const QString& name) const { return dir.path() + QLatin1Char('/') + name; }
    // Sorted names of the files in the folder. Taken before and after a run, two equal lists show
    // that no file was added or removed; a change inside a file would not show.
    QStringList listing() const { return QDir(dir.path()).entryList(QDir::Files, QDir::Name); }
};

// The order of the members matters: the hub is built on the store, and members are destroyed in
// reverse, so the hub goes before the dialogs and the store that it and the window were given.
struct Session {
    CohortStore store;
    ScriptedDialogs dialogs;
    WindowHub hub{store};
    CompareWindow* window = nullptr;
    Session()
    {
        // The cast is not checked at run time; it relies on the hub giving a CompareWindow for
        // this id.
        window = static_cast<CompareWindow*>(hub.window(WindowId::Compare));
        // Must come before any run, so that messages are recorded in asked() for the test instead
        // of waiting for a user.
        window->setDialogs(dialogs);
        window->setThreads(2);
    }
    void add(const TwoCohorts& f, const char* first = "ladybird.txt", const char* second = "ladybird2.txt")
    {
        window->addDataFile(f.path(QLatin1String(first)));
        window->addDataFile(f.path(QLatin1String(second)));
    }
};

// A form with two data files and nothing else per row. No test creates these files: only the texts
// of the form are checked with them.
CompareForm twoRows()
{
    CompareForm f;
    f.rows = {{"/data/aphid.txt", "", ""}, {"/data/whitefly.txt", "", ""}};
    return f;
}

} // namespace

class CompareWindowTest : public QObject {
    Q_OBJECT
private slots:
    void formTextsBecomeOptions()
    {
        // Blanks around the texts must be dropped: " 250 " becomes 250 and "  /out/prey  " becomes
        // "/out/prey". The seed is 2 to the power 64 minus 1, the largest unsigned 64-bit value,
        // and must arrive without wrapping or rounding.
        CompareForm f = twoRows();
        f.replicates = " 250 ";
        f.seed = "18446744073709551615";
        f.timeUnit = "0.5";
        f.outBase = "  /out/prey  ";
        f.threads = 3;
        CompareFormCheck c = compareOptionsFromForm(f);
        QVERIFY2(c.options, c.message.c_str());
        QCOMPARE(c.options->dataFiles, (std::vector<std::string>{"/data/aphid.txt", "/data/whitefly.txt"}));
        // A missing value reads as 0 here, so the comparison fails with a clear message instead of
        // throwing.
        QCOMPARE(c.options->replicates.value_or(0), 250);
        QCOMPARE(c.options->seed.value_or(0), UINT64_MAX);
        QCOMPARE(c.options->timeUnit, 0.5);
        QCOMPARE(c.options->outBase, std::string("/out/prey"));
        QCOMPARE(c.options->threads, 3);
        QVERIFY(c.options->file11.empty() && c.options->sasd10a.empty());

        // The life table's samples: B may come from the files, no seed.
        f = twoRows();
        f.rows[0].file11 = "a11.txt";
        f.rows[1].file11 = "b11.txt";
        f.rows[0].sasd10a = "a10A.txt";
        f.rows[1].sasd10a = "b10A.txt";
        // An empty number of replicates is accepted together with the files no. 11 and stays unset
        // in the options, so it can be told from a number that was typed.
        f.replicates = "";
        c = compareOptionsFromForm(f);
        QVERIFY2(c.options, c.message.c_str());
        QVERIFY(!c.options->replicates && !c.options->seed);
        QCOMPARE(c.options->file11, (std::vector<std::string>{"a11.txt", "b11.txt"}));
        QCOMPARE(c.options->sasd10a, (std::vector<std::string>{"a10A.txt", "b10A.txt"}));

        // Without rows there is nothing to make a name from. With two, the file names without
        // folder and extension are joined: aphid.txt and whitefly.txt give "aphid_vs_whitefly".
        // Only the end is compared, which leaves the folder open.
        QVERIFY(defaultOutBase(CompareForm{}).empty());
        QVERIFY(QString::fromStdString(defaultOutBase(twoRows())).endsWith(QStringLiteral("aphid_vs_whitefly")));
    }

    // Each row of this table breaks one rule of the form and keeps the other texts acceptable, so
    // the message found belongs to that rule. The last column needs to hold only a part of the
    // message.
    void formTextsThatCannotRun_data()
    {
        QTest::addColumn<int>("rows");
        QTest::addColumn<QString>("file11");  // for the first row, the second row, ...: "|"-separated
        QTest::addColumn<QString>("sasd10a");
        QTest::addColumn<QString>("replicates");
        QTest::addColumn<QString>("seed");
        QTest::addColumn<QString>("timeUnit");
        QTest::addColumn<QString>("message");
        QTest::newRow("no file") << 0 << "" << "" << "100000" << "" << "1" << "at least two data files";
        QTest::newRow("one file") << 1 << "" << "" << "100000" << "" << "1" << "at least two data files";
        // "a11.txt|" splits into "a11.txt" and an empty text: the first data file has its file no.
        // 11, the second has none.
        QTest::newRow("one file no. 11 of two") << 2 << "a11.txt|" << "" << "100000" << "" << "1"
                                                << "file no. 11 for every data file";
        QTest::newRow("one file 10A of two") << 2 << "a11.txt|b11.txt" << "|b10A.txt" << "100000" << "" << "1"
                                             << "file 10A for every data file";
        // "|" stands for two empty entries, so both files 10A are given and both files no. 11 are
        // missing.
        QTest::newRow("10A without 11") << 2 << "|" << "a10A.txt|b10A.txt" << "100000" << "" << "1"
                                        << "give the files no. 11 too";
        // 1 and 100001 lie just outside the two ends of the range from 2 to 100000.
        QTest::newRow("B 1") << 2 << "" << "" << "1" << "" << "1" << "from 2 to 100000";
        QTest::newRow("B 100001") << 2 << "" << "" << "100001" << "" << "1" << "from 2 to 100000";
        // Read as a floating-point number this would be 1000 and within the range; the text must
        // be refused all the same.
        QTest::newRow("B not a number") << 2 << "" << "" << "1e3" << "" << "1" << "from 2 to 100000";
        QTest::newRow("seed negative") << 2 << "" << "" << "200" << "-1" << "1" << "seed must be a whole number";
        // One more than the largest seed, which formTextsBecomeOptions accepts. A reader that
        // wraps around would take it as 0.
        QTest::newRow("seed too large") << 2 << "" << "" << "200" << "18446744073709551616" << "1"
                                        << "seed must be a whole number";
        // The seed 7 is fine by itself; it is the files no. 11 beside it that make the form refuse
        // it.
        QTest::newRow("seed with files no. 11") << 2 << "a11.txt|b11.txt" << "" << "200" << "7" << "1"
                                                << "Leave the seed empty";
        QTest::newRow("time unit 0") << 2 << "" << "" << "200" << "" << "0" << "time unit must be a number greater than 0";
        QTest::newRow("time unit comma") << 2 << "" << "" << "200" << "" << "0,5" << "time unit must be";
        QTest::newRow("time unit empty") << 2 << "" << "" << "200" << "" << "" << "time unit must be";
        // Comparisons with NaN are false, so a test that only refuses values of 0 or less would
        // let it through.
        QTest::newRow("time unit nan") << 2 << "" << "" << "200" << "" << "nan" << "time unit must be";
    }

    void formTextsThatCannotRun()
    {
        QFETCH(int, rows);
        QFETCH(QString, file11);
        QFETCH(QString, sasd10a);
        QFETCH(QString, replicates);
        QFETCH(QString, seed);
        QFETCH(QString, timeUnit);
        QFETCH(QString, message);
        CompareForm f;
        // Empty parts are kept by the split, so the position in the text is the number of the row.
        const QStringList f11 = file11.split(QLatin1Char('|')), f10 = sasd10a.split(QLatin1Char('|'));
        // value(r) gives an empty text past the end of the list. An empty column therefore means
        // no file for each row, however many rows there are.
        for (int r = 0; r < rows; ++r)
            f.rows.push_back({"t" + std::to_string(r) + ".txt", f11.value(r).toStdString(), f10.value(r).toStdString()});
        f.replicates = replicates.toStdString();
        f.seed = seed.toStdString();
        f.timeUnit = timeUnit.toStdString();
        const CompareFormCheck c = compareOptionsFromForm(f);
        QVERIFY(!c.options);
        QVERIFY2(QString::fromStdString(c.message).contains(message), c.message.c_str());
    }

    void tableRowsShowMissingValuesAsDashes()
    {
        // Both kinds of value that cannot be shown are tried: NaN in a row of letters and infinity
        // in a row of pairs. Each must become "-" in its cell.
        CompareResult r;
        r.letters = {{"Qp", "aphid", 12.5, std::nan(""), "ab"}};
        PairComparison p;
        p.parameter = "C0";
        p.treatmentA = "aphid";
        p.treatmentB = "whitefly";
        p.estimateA = 2770.7;
        p.estimateB = 1234567.0;
        p.difference = -1231796.3;
        // One infinity goes into five fields at once; the finite estimates and the difference stay
        // as set above.
        p.meanD = p.seD = p.lower = p.upper = p.p = std::numeric_limits<double>::infinity();
        p.significant = true;
        r.pairs = {p};
        QCOMPARE(letterRows(r), (TableRows{{"Qp", "aphid", "12.5", "-", "ab"}}));
        const TableRows pairs = pairRows(r);
        QCOMPARE(pairs.size(), std::size_t(1));
        // A row must have as many cells as there are column titles, or the cells would stand under
        // the wrong ones.
        QCOMPARE(pairs[0].size(), kPairColumns.size());
        QCOMPARE(pairs[0][3], std::string("2770.7"));
        // Numbers are shown with six significant digits: 2770.7 fits unchanged, while 1234567
        // turns into 1.23457e+06.
        QCOMPARE(pairs[0][4], std::string("1.23457e+06"));
        QCOMPARE(pairs[0][8], std::string("-"));
        QCOMPARE(pairs[0][11], std::string("yes"));
    }

    void fecundityFilesForAllTreatmentsOrNone()
    {
        // The fecundity files are all or none, and they exclude the files no. 11. The first case
        // also shows that a seed is allowed with them, which is refused beside files no. 11.
        const struct {
            std::vector<std::string> eggs, file11;
            std::string seed, message; // message empty: the form runs
        } cases[] = {
            {{"/data/a-eggs.txt", "/data/w-eggs.txt"}, {}, "7", ""},
            {{"/data/a-eggs.txt", ""}, {}, "", "Give a fecundity file for every data file, or for none."},
            {{"/data/a-eggs.txt", "/data/w-eggs.txt"}, {"/data/a11.txt", "/data/w11.txt"}, "",
             "give no files no. 11 or 10A with them"},
            {{"", " "}, {}, "", ""}, // blanks are no files
        };
        for (const auto& c : cases) {
            CompareForm f = twoRows();
            // The fecundity files are a list of the form itself, in the order of the rows, and not
            // a field of each row.
            f.fecundity = c.eggs;
            // Cases without files no. 11 skip this loop and keep the empty texts from twoRows().
            for (std::size_t k = 0; k < c.file11.size(); ++k)
                f.rows[k].file11 = c.file11[k];
            f.seed = c.seed;
            const CompareFormCheck check = compareOptionsFromForm(f);
            // A text always contains the empty text, so this line proves nothing for the cases
            // that run; the next one does.
            QVERIFY2(QString::fromStdString(check.message).contains(QString::fromStdString(c.message)), check.message.c_str());
            QCOMPARE(check.options.has_value(), c.message.empty());
            if (check.options) {
                // The first entry is enough to tell here: in the cases that run, either both files
                // are given or both are blank. The blanks must become an empty list and not two
                // empty names.
                const bool given = !c.eggs[0].empty();
                QCOMPARE(check.options->fecundity, given ? c.eggs : std::vector<std::string>{});
                QCOMPARE(check.options->seed.has_value(), !c.seed.empty());
            }
        }
    }

    void twoTreatmentsWithTheirFecundityFilesCompareTheLifeTablesToo()
    {
        // The same fecundity file is copied once for each treatment, so that each data file has
        // its own.
        TwoCohorts f;
        QFile::copy(source(QStringLiteral("examples/ladybird-fecundity.txt")), f.path(QStringLiteral("eggs.txt")));
        QFile::copy(source(QStringLiteral("examples/ladybird-fecundity.txt")), f.path(QStringLiteral("eggs2.txt")));
        Session s;
        QVERIFY(s.window->findChild<QPushButton*>(QStringLiteral("cmdFecundity")));
        // The two empty arguments leave out the other files of the row; the fecundity file is the
        // fourth argument.
        s.window->addDataFile(f.path(QStringLiteral("ladybird.txt")), {}, {}, f.path(QStringLiteral("eggs.txt")));
        s.window->addDataFile(f.path(QStringLiteral("ladybird2.txt")), {}, {}, f.path(QStringLiteral("eggs2.txt")));
        s.window->replicatesBox()->setValue(200);
        s.window->seedBox()->setText(QStringLiteral("3"));
        QVERIFY(s.window->run());
        s.window->waitForRun();
        QVERIFY(s.window->result().completed);
        QVERIFY(s.window->result().lifeTableSamples);
        // The table has a row for each parameter and treatment, so the names repeat; the set keeps
        // each name once.
        QSet<QString> parameters;
        for (int row = 0; row < s.window->lettersTable()->rowCount(); ++row)
            parameters.insert(s.window->lettersTable()->item(row, 0)->text());
        // The life table's parameters must stand beside those of consumption in the same table.
        // The second argument names the missing one when the check fails.
        for (const char* p : {"r", "lambda", "R0", "T", "Qp", "Pc", "C0"})
            QVERIFY2(parameters.contains(QLatin1String(p)), p);
    }

    void twoCopiesOfOneCohortDoNotDiffer()
    {
        TwoCohorts f;
        Session s;
        QCOMPARE(s.window->objectName(), QStringLiteral("frmCompare"));
        QCOMPARE(s.window->windowTitle(), QStringLiteral("Compare treatments"));
        s.add(f);
        // The suggested output name follows the added files and is shown as a placeholder; the box
        // itself stays empty.
        QVERIFY(s.window->outBaseBox()->placeholderText().endsWith(QStringLiteral("ladybird_vs_ladybird2")));
        s.window->replicatesBox()->setValue(200);
        s.window->seedBox()->setText(QStringLiteral("1"));
        // The spy records only what is sent after it is made, so it must exist before the run
        // starts.
        QSignalSpy progress(s.window, &CompareWindow::progressShown);
        QVERIFY(s.window->run());
        // run() returns while the comparison is still going, which allows the buttons to be
        // checked in between. Run is closed and Cancel open now; after waitForRun() it is the
        // other way round.
        QVERIFY(s.window->running());
        QVERIFY(!s.window->runButton()->isEnabled());
        QVERIFY(s.window->cancelButton()->isEnabled());
        s.window->waitForRun();

        QVERIFY(s.dialogs.asked().empty());
        QVERIFY(s.window->result().completed);
        QVERIFY(!progress.isEmpty());
        // 2 treatments with 200 replicates each make 400 steps, and the bar must end at its
        // maximum.
        QCOMPARE(s.window->progressBar()->maximum(), 400);
        QCOMPARE(s.window->progressBar()->value(), 400);
        QVERIFY(s.window->statusLabel()->text().contains(QStringLiteral("random seed = 1")));
        QVERIFY(s.window->runButton()->isEnabled());
        QVERIFY(!s.window->cancelButton()->isEnabled());

        QTableWidget* letters = s.window->lettersTable();
        QVERIFY(letters->rowCount() > 0);
        // Treatments that share a letter do not differ significantly, so equal cohorts must have
        // "a" in each row. C0 is looked for as well, so that the table is known to hold the
        // consumption parameters.
        bool sawC0 = false;
        for (int row = 0; row < letters->rowCount(); ++row) {
            QCOMPARE(letters->item(row, 4)->text(), QStringLiteral("a"));
            sawC0 = sawC0 || letters->item(row, 0)->text() == QStringLiteral("C0");
        }
        QVERIFY(sawC0);
        QTableWidget* pairs = s.window->pairsTable();
        QVERIFY(pairs->rowCount() > 0);
        for (int row = 0; row < pairs->rowCount(); ++row) {
            // The difference is exactly 0 and needs no tolerance, because both estimates are
            // computed from the same data.
            QCOMPARE(pairs->item(row, 5)->text(), QStringLiteral("0")); // the same estimates
            QCOMPARE(pairs->item(row, 11)->text(), QStringLiteral("no"));
        }

        // The box lists one path per line. The order counts: the third path is used below as the
        // letters file.
        const QStringList written = s.window->writtenBox()->toPlainText().split(QLatin1Char('\n'));
        QCOMPARE(written.size(), 3);
        for (const QString& path : written) {
            QVERIFY2(QFile::exists(path), qPrintable(path));
            QVERIFY(QFileInfo(path).fileName().startsWith(QStringLiteral("ladybird_vs_ladybird2_Paired bootstrap test")));
        }

        // Run again with the same seed: the same letters file.
        QFile lettersFile(written[2]);
        // The file is closed again before the second run, which writes under the same name, and
        // opened anew afterwards to read the new contents.
        QVERIFY(lettersFile.open(QIODevice::ReadOnly));
        const QByteArray first = lettersFile.readAll();
        lettersFile.close();
        QVERIFY(s.window->run());
        s.window->waitForRun();
        QVERIFY(s.window->result().completed);
        QVERIFY(lettersFile.open(QIODevice::ReadOnly));
        // Compared byte for byte: with the same seed, data and number of threads the run must
        // repeat itself exactly.
        QCOMPARE(lettersFile.readAll(), first);
    }

    void cancelWritesNothing()
    {
        TwoCohorts f;
        Session s;
        s.add(f);
        // The number of replicates is left at its default of 100000, so that there is a long run
        // for the click to interrupt.
        QCOMPARE(s.window->replicatesBox()->value(), 100000);
        const QStringList before = f.listing();
        QVERIFY(s.window->run());
        // The click is handled at once, within this call. Cancel is then closed, but the run still
        // has to wind down, so waitForRun() is needed before the result is read.
        s.window->cancelButton()->click();
        QVERIFY(!s.window->cancelButton()->isEnabled());
        s.window->waitForRun();
        QVERIFY(!s.window->result().completed);
        QVERIFY(s.window->result().written.empty());
        // A cancelled run must leave the folder as it was, with no message box: the status line
        // alone tells the user.
        QCOMPARE(f.listing(), before);
        QVERIFY(s.dialogs.asked().empty());
        QVERIFY(s.window->statusLabel()->text().startsWith(QStringLiteral("Cancelled")));
        QCOMPARE(s.window->lettersTable()->rowCount(), 0);
        QVERIFY(s.window->runButton()->isEnabled());
    }

    // Each row swaps one value for a wrong one. The searched text begins with a line break to
    // match at the start of a line, and the commas stay in place, so the line and item numbers in
    // the detail remain those of the changed value.
    void aDataErrorStopsTheComparisonNotTheProgram_data()
    {
        QTest::addColumn<QByteArray>("from");
        QTest::addColumn<QByteArray>("to");
        QTest::addColumn<QString>("detail"); // what the detailed text holds
        // The place in the file is the detail.
        QTest::newRow("sex Q") << QByteArray("\n 1,F,3,2,") << QByteArray("\n 1,Q,3,2,")
                               << QStringLiteral("ladybird2.txt: line 10, item 2");
        QTest::newRow("consumption abc") << QByteArray("\n28,23,-1") << QByteArray("\n28,abc,-1")
                                         << QStringLiteral("ladybird2.txt: line 14, item 2");
    }

    void aDataErrorStopsTheComparisonNotTheProgram()
    {
        QFETCH(QByteArray, from);
        QFETCH(QByteArray, to);
        QFETCH(QString, detail);
        TwoCohorts f;
        QFile bad(f.path(QStringLiteral("ladybird2.txt")));
        QVERIFY(bad.open(QIODevice::ReadOnly));
        QByteArray text = bad.readAll();
        bad.close();
        // Without this check a changed example file would make the replacement do nothing, and the
        // test would run on good data.
        QVERIFY(text.contains(from));
        text.replace(from, to);
        // The reading handle was closed first; the file is opened again for writing, emptied and
        // then closed, so that the window reads the complete new text from disk.
        QVERIFY(bad.open(QIODevice::WriteOnly | QIODevice::Truncate));
        bad.write(text);
        bad.close();

        Session s;
        // Watches the hub for a request to end the program, which must not come from this error.
        QSignalSpy end(&s.hub, &WindowHub::programEndRequested);
        s.add(f);
        s.window->replicatesBox()->setValue(200);
        // Taken after the bad file is written, so any difference later comes from the run itself.
        const QStringList before = f.listing();
        // The form cannot see the error, as it checks only its own texts. The run therefore
        // starts, and the bad value is found while it works.
        QVERIFY(s.window->run());
        s.window->waitForRun();

        // The file's own message box, as step 1 shows it.
        QCOMPARE(s.dialogs.asked().size(), std::size_t(1));
        const AskedDialog& shown = s.dialogs.asked().front();
        QCOMPARE(shown.kind, AskedDialog::Kind::Message);
        QCOMPARE(shown.title, std::string("Error in data file"));
        QVERIFY(QString::fromStdString(shown.prompt).startsWith(QStringLiteral("Check data of individual no.")));
        QVERIFY2(QString::fromStdString(shown.detail).contains(detail), shown.detail.c_str());
        // Nothing written, and the program goes on.
        QVERIFY(!s.window->result().completed);
        QCOMPARE(f.listing(), before);
        // The run button being open again shows that the user may correct the file and try once
        // more in the same window.
        QVERIFY(end.isEmpty());
        QVERIFY(s.window->runButton()->isEnabled());
        QVERIFY(s.window->statusLabel()->text().contains(QStringLiteral("no file was written")));
    }

    void optionsTheCoreRefusesAreShown()
    {
        // Two refusals at different moments: the form refuses a single treatment, so run() returns
        // false and there is nothing to wait for. The same file given twice passes the form, so
        // run() returns true and the refusal arrives only with the end of the run.
        TwoCohorts f;
        Session s;
        // One treatment: the form says so before anything runs.
        s.window->addDataFile(f.path(QStringLiteral("ladybird.txt")));
        QVERIFY(!s.window->run());
        QCOMPARE(s.dialogs.asked().size(), std::size_t(1));
        QCOMPARE(s.dialogs.asked()[0].title, std::string("Compare treatments"));
        QVERIFY(QString::fromStdString(s.dialogs.asked()[0].prompt).contains(QStringLiteral("at least two")));

        // The same file twice: the comparison refuses it, and the window
        // shows its message.
        s.dialogs.clearAsked();
        s.window->addDataFile(f.path(QStringLiteral("ladybird.txt")));
        const QStringList before = f.listing();
        QVERIFY(s.window->run());
        s.window->waitForRun();
        QCOMPARE(s.dialogs.asked().size(), std::size_t(1));
        QCOMPARE(s.dialogs.asked()[0].title, std::string("Compare treatments"));
        QVERIFY2(QString::fromStdString(s.dialogs.asked()[0].prompt).contains(QStringLiteral("twice")),
                 s.dialogs.asked()[0].prompt.c_str());
        QCOMPARE(f.listing(), before);
    }

    void theMainWindowOpensTheComparison()
    {
        // The main window and the hub work on the same store, and the hub opens the comparison
        // here as it does in Session.
        CohortStore store;
        ScriptedDialogs dialogs;
        WindowHub hub(store);
        MainWindow main(store, dialogs, hub);
        main.show();
        QAbstractButton* compare = main.button(Command::Compare);
        QVERIFY(compare);
        QCOMPARE(compare->text(), QStringLiteral("Compare treatments..."));
        QCOMPARE(compare->objectName(), QStringLiteral("cmdCompare"));
        QCOMPARE(compare->toolTip(), QStringLiteral("Compare the consumption parameters of two or more treatments with "
                                                    "the paired bootstrap test"));
        QVERIFY(compare->isEnabled());
        // The click runs its handler directly, so the new window can be checked on the next line.
        // The main window is hidden while the comparison is open.
        compare->click();
        QVERIFY(hub.existing(WindowId::Compare));
        QVERIFY(hub.existing(WindowId::Compare)->isVisible());
        QVERIFY(!main.isVisible());

        // The paired-test button keeps its message.
        main.pairedTest();
        // The last recorded dialog is read, so earlier messages would not matter.
        QCOMPARE(dialogs.asked().back().prompt, std::string("Please use TAVERIN to run paired bootstrap test."));

        // Available from the start, and not while a long command runs.
        const kolmar::session::StepState steps;
        // No data file has been opened for this state, so the comparison does not depend on the
        // steps of the main window, only on the busy flag.
        CommandState state(steps);
        QVERIFY(state.available(Command::Compare));
        state.setBusy(true);
        QVERIFY(!state.available(Command::Compare));
    }
};

// These tests create real widgets, so unlike the test of the command state they need an
// application object, which this macro sets up.
QTEST_MAIN(CompareWindowTest)
#include "compare_window_test.moc"
