// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/support/readable_walk.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include "ui/screenshots/screenshots.h"

namespace kolmar::uitest {

WalkResult walkAndFindCutTexts()
{
    WalkResult result;
    QTemporaryDir out;
    const QString was = QDir::currentPath();
    QDir::setCurrent(qEnvironmentVariable("KOLMAR_SOURCE_DIR"));
    result.status = ui::runScreenshots(out.path(), true);
    QDir::setCurrent(was);
    const QDir dir(out.path());
    for (const QString& name : dir.entryList({QStringLiteral("*.txt")}, QDir::Files, QDir::Name)) {
        result.files << name;
        QFile f(dir.filePath(name));
        if (!f.open(QIODevice::ReadOnly))
            continue;
        for (const QString& line : ui::elidedTexts(QString::fromUtf8(f.readAll())))
            result.notWhole << name + QStringLiteral(": ") + line;
    }
    return result;
}

void verifyEveryTextWhole()
{
    const WalkResult walk = walkAndFindCutTexts();
    QCOMPARE(walk.status, 0);
    QVERIFY(walk.files.filter(QStringLiteral("_opening.txt")).size() >= 10);
    QVERIFY(!walk.files.filter(QStringLiteral("main_after_basic_run_opening")).isEmpty());
    QVERIFY2(walk.notWhole.isEmpty(), qPrintable(walk.notWhole.join(QLatin1Char('\n'))));
}

} // namespace kolmar::uitest
