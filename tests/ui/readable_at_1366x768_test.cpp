// SPDX-License-Identifier: GPL-3.0-or-later
// On a screen of 1366x768: every state of the walk, at the size the main window
// opens at and at the screen's size, shows each chart's tick labels, axis
// titles, legend entries and title, and every label, whole.
#include <QApplication>
#include <QTemporaryDir>
#include <QtTest>

#include "ui/screenshots/screenshots.h"
#include "ui/support/readable_walk.h"

using namespace kolmar;

class ReadableTest : public QObject {
    Q_OBJECT
private slots:
    void nothingIsElidedOrCut() { uitest::verifyEveryTextWhole(); }
};

int main(int argc, char** argv)
{
    QTemporaryDir config;
    ui::useOffscreenScreen(QSize(1366, 768), config.path());
    QApplication app(argc, argv);
    ReadableTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "readable_at_1366x768_test.moc"
