// SPDX-License-Identifier: GPL-3.0-or-later
// The desktop program on a laptop's screen of 1024x700: the main window's
// frames fit without scrolling, every secondary window opens centred on the
// main window and within the screen, the quiz below the main window stays on
// the screen, and the geometry that places them keeps a window inside the
// screen whatever its size and wherever the main window stands.
#include <QApplication>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QtTest>
#include <filesystem>

#include "support/test_support.h"
#include "ui/app/window_hub.h"
#include "ui/app/window_placement.h"
#include "ui/main/main_window.h"
#include "ui/main/prey_quiz_window.h"
#include "ui/screenshots/scripted_dialogs.h"
#include "ui/screenshots/screenshots.h"
#include "ui/support/analysed_cohort.h"

using namespace kolmar;
using namespace kolmar::ui;

namespace {

const QRect kScreen(0, 0, 1024, 700);

bool near(const QPoint& a, const QPoint& b)
{
    return std::abs(a.x() - b.x()) <= 1 && std::abs(a.y() - b.y()) <= 1;
}

} // namespace

class LaptopScreenTest : public QObject {
    Q_OBJECT
private slots:
    void theScreenIsTheLaptops() { QCOMPARE(availableArea(nullptr), kScreen); }

    void placementKeepsWindowsOnTheScreen_data()
    {
        QTest::addColumn<QRect>("anchor");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QRect>("expected");
        QTest::newRow("centred on the anchor") << QRect(100, 100, 600, 400) << QSize(300, 200) << QRect(250, 200, 300, 200);
        QTest::newRow("anchor at the left edge") << QRect(0, 0, 200, 200) << QSize(400, 300) << QRect(0, 0, 400, 300);
        QTest::newRow("anchor at the bottom right") << QRect(900, 600, 124, 100) << QSize(400, 300)
                                                   << QRect(624, 400, 400, 300);
        QTest::newRow("wider than the screen") << QRect(0, 0, 1024, 700) << QSize(1434, 500) << QRect(0, 100, 1024, 500);
        QTest::newRow("larger than the screen") << QRect(0, 0, 1024, 700) << QSize(1200, 800) << kScreen;
        QTest::newRow("anchor off the screen") << QRect(1500, 900, 300, 300) << QSize(200, 100)
                                               << QRect(824, 600, 200, 100);
    }

    void placementKeepsWindowsOnTheScreen()
    {
        QFETCH(QRect, anchor);
        QFETCH(QSize, size);
        QFETCH(QRect, expected);
        QCOMPARE(centredWithin(anchor, size, kScreen), expected);
    }

    void theMainWindowFitsWithoutScrolling()
    {
        CohortStore store;
        ScriptedDialogs dialogs;
        WindowHub hub(store);
        MainWindow window(store, dialogs, hub);
        settle(&window);
        // Its first size is within the screen, and its frames need no more
        // than the screen's free area (a title bar and a panel aside).
        QVERIFY(kScreen.contains(window.frameGeometry()));
        auto* page = window.findChild<QWidget*>(QStringLiteral("mainPage"));
        QVERIFY(page);
        const QSize least = page->minimumSizeHint();
        QVERIFY2(least.width() <= 1024 - 16 && least.height() <= 700 - 60,
                 qPrintable(QStringLiteral("%1x%2").arg(least.width()).arg(least.height())));
        // Made as small as that (and the menu bar above it), every button is
        // there to click: no scroll bar.
        const auto* menu = window.findChild<QWidget*>(QStringLiteral("menuBar"));
        QVERIFY(menu);
        const int menuHeight = menu->sizeHint().height();
        QVERIFY2(least.height() + menuHeight <= 700 - 60, qPrintable(QString::number(least.height() + menuHeight)));
        window.resize(least + QSize(0, menuHeight));
        settle(&window);
        auto* scroll = window.findChild<QScrollArea*>(QStringLiteral("mainScroll"));
        QVERIFY(!scroll->verticalScrollBar()->isVisible());
        QVERIFY(!scroll->horizontalScrollBar()->isVisible());
        // Smaller still, the page scrolls rather than cutting a button off.
        window.resize(700, 450);
        settle(&window);
        QVERIFY(scroll->verticalScrollBar()->isVisible());
        QCOMPARE(page->size(), least.expandedTo(scroll->viewport()->size()));
    }

    void everyWindowOpensCentredOnTheMainWindow()
    {
        test::TempDir dir;
        CohortStore s;
        QVERIFY(uitest::analyseExampleIn(s, dir.file("")));
        s.BootDone = true;
        WindowHub hub(s);
        QWidget main;
        hub.setMainWindow(&main);
        for (const QRect& mainPlace : {QRect(212, 100, 600, 500), QRect(0, 0, 1024 - 4, 700 - 4), QRect(700, 450, 300, 200)}) {
            main.setGeometry(mainPlace);
            settle(&main);
            for (int k = 0; k < static_cast<int>(WindowId::Count); ++k) {
                const auto id = static_cast<WindowId>(k);
                SecondaryWindow* w = hub.open(id, &main);
                settle(w);
                const QRect frame = w->frameGeometry();
                const QString name = w->objectName();
                QVERIFY2(kScreen.contains(frame), qPrintable(name));
                QVERIFY2(w->minimumSizeHint().width() <= 1024 && w->minimumSizeHint().height() <= 700, qPrintable(name));
                // Centred wherever the screen leaves room for it.
                QRect centred(QPoint(0, 0), frame.size());
                centred.moveCenter(main.frameGeometry().center());
                if (kScreen.contains(centred))
                    QVERIFY2(near(frame.center(), main.frameGeometry().center()), qPrintable(name));
                if (id == WindowId::Compare) {
                    // The result tables take the height that the window has.
                    const auto* tabs = w->findChild<QWidget*>(QStringLiteral("tabResult"));
                    QVERIFY2(tabs->height() >= w->height() * 35 / 100,
                             qPrintable(QStringLiteral("%1 of %2").arg(tabs->height()).arg(w->height())));
                }
                hub.showMain(w);
            }
        }
    }

    void theQuizBelowTheMainWindowStaysOnTheScreen()
    {
        test::TempDir dir;
        CohortStore s;
        QVERIFY(uitest::analyseExampleIn(s, dir.file("")));
        WindowHub hub(s);
        QWidget main;
        PreyQuizWindow quiz(hub, &main);
        // Room below the main window: it stands there; none: at the screen's foot.
        for (const QRect& mainPlace : {QRect(0, 0, 800, 400), kScreen}) {
            main.setGeometry(mainPlace);
            settle(&main);
            quiz.showBelow(&main);
            settle(&quiz);
            QVERIFY(kScreen.contains(quiz.frameGeometry()));
            if (mainPlace.height() == 400)
                QCOMPARE(quiz.frameGeometry().top(), main.frameGeometry().bottom() + 1);
            else
                QCOMPARE(quiz.frameGeometry().bottom(), kScreen.bottom());
            quiz.setAnswerText(QStringLiteral("1"));
            quiz.submit();
            settle(&quiz);
            QVERIFY(kScreen.contains(quiz.frameGeometry()));
            QVERIFY(near(QPoint(quiz.frameGeometry().center().x(), 0), QPoint(main.frameGeometry().center().x(), 0)));
            quiz.hide();
        }
    }
};

int main(int argc, char** argv)
{
    // A laptop's screen, given to the offscreen platform before it starts.
    QTemporaryDir config;
    useOffscreenScreen(QSize(1024, 700), config.path());
    QApplication app(argc, argv);
    LaptopScreenTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "laptop_screen_test.moc"
