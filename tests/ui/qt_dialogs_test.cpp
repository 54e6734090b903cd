// SPDX-License-Identifier: GPL-3.0-or-later
// The Qt dialogs of the core's questions: the message box of a data error
// shows the message's own text and below it, in sight without "Show
// Details", the place in the file that the core names; the open-file dialog
// starts in the data file's folder.
#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <QtTest>

#include "input/check_data.h"
#include "store/errors.h"
#include "ui/app/qt_dialogs.h"

using namespace kolmar;
using namespace kolmar::ui;

namespace {

struct ShownBox {
    QString title, text, informative, detailed;
};

// Runs show() and reads the message box it opens, then closes it with OK.
ShownBox boxShownBy(const std::function<void()>& show)
{
    ShownBox seen;
    QTimer::singleShot(0, [&seen] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box)
            return;
        seen = {box->windowTitle(), box->text(), box->informativeText(), box->detailedText()};
        box->accept();
    });
    show();
    return seen;
}

} // namespace

class QtDialogsTest : public QObject {
    Q_OBJECT
private slots:
    void theDataErrorsPlaceStandsBelowItsText()
    {
        // A list whose -1 is missing at the end of line 12: the place is line 12.
        const std::string text = "P\nU\nD\n1\n3,4\nF,Egg,Larva,Pupa,Female\nM,Egg,Larva,Pupa,Male\n"
                                 "N,Egg,Larva,Pupa,N\nLarva,Pupa\n1,N,1,-1\n-1\n3\n4,-1\n";
        std::string title, message, where;
        try {
            CohortStore s;
            checkDataText(s, text, "mite.txt");
        } catch (const ProgramEnds& e) {
            title = e.title();
            message = e.text();
            where = e.where();
        }
        QCOMPARE(QString::fromStdString(where), QStringLiteral("mite.txt: line 12, item 1: '3'"));

        QtDialogs dialogs;
        const ShownBox box = boxShownBy([&] { dialogs.detailedMessageBox(message, where, Buttons::OK, title); });
        QCOMPARE(box.title, QStringLiteral("Error in data file"));
        QCOMPARE(box.text, QStringLiteral("Error in individual no. 1.\nPlease correct your data and rerun this program."));
        QCOMPARE(box.informative, QStringLiteral("mite.txt: line 12, item 1: '3'"));
        QVERIFY(box.detailed.isEmpty());

        // A box without a place shows its text alone.
        const ShownBox plain = boxShownBy([&] { dialogs.messageBox("Data file ready!", Buttons::OK, "T"); });
        QCOMPARE(plain.text, QStringLiteral("Data file ready!"));
        QVERIFY(plain.informative.isEmpty());
    }

    // Enter answers a Yes/No question with No (the answer that changes
    // nothing or that its text recommends), and an OK box with OK; Escape
    // on a box with Cancel is Cancel.
    void enterGivesTheDefaultAnswerEscapeCancels_data()
    {
        QTest::addColumn<int>("buttons");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("answer");
        QTest::newRow("Yes/No/Cancel, Enter") << int(Buttons::YesNoCancel) << int(Qt::Key_Return) << int(Answer::No);
        QTest::newRow("Yes/No, Enter") << int(Buttons::YesNo) << int(Qt::Key_Return) << int(Answer::No);
        QTest::newRow("OK/Cancel, Enter") << int(Buttons::OKCancel) << int(Qt::Key_Return) << int(Answer::OK);
        QTest::newRow("Yes/No/Cancel, Escape") << int(Buttons::YesNoCancel) << int(Qt::Key_Escape) << int(Answer::Cancel);
        QTest::newRow("OK/Cancel, Escape") << int(Buttons::OKCancel) << int(Qt::Key_Escape) << int(Answer::Cancel);
    }

    void enterGivesTheDefaultAnswerEscapeCancels()
    {
        QFETCH(int, buttons);
        QFETCH(int, key);
        QFETCH(int, answer);
        QtDialogs dialogs;
        QTimer::singleShot(0, [key] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()))
                QTest::keyClick(box, static_cast<Qt::Key>(key));
        });
        const Answer a = dialogs.messageBox("Detailed results?", static_cast<Buttons>(buttons), "Detailed results?");
        QCOMPARE(int(a), answer);
    }

    void theOpenFileDialogStartsBesideTheDataFile()
    {
        CohortStore store;
        QtDialogs dialogs;
        QCOMPARE(dialogs.startFolder(), QString()); // nothing chosen yet: the current folder
        dialogs.followDataFile(store);
        QCOMPARE(dialogs.startFolder(), QString());
        store.DataFilePath = "/data/mites/leaf discs.txt";
        QCOMPARE(dialogs.startFolder(), QStringLiteral("/data/mites"));
    }
};

QTEST_MAIN(QtDialogsTest)
#include "qt_dialogs_test.moc"
