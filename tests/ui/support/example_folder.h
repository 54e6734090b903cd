// SPDX-License-Identifier: GPL-3.0-or-later
// A temporary folder with a copy of the example, its egg record and its
// companion files (file 10A and file no. 11), for the window tests.
#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

namespace kolmar::ui::test {

// A file of the source folder (KOLMAR_SOURCE_DIR).
inline QString source(const QString& relative)
{
    return qEnvironmentVariable("KOLMAR_SOURCE_DIR") + QLatin1Char('/') + relative;
}

struct ExampleFolder {
    QTemporaryDir dir;
    ExampleFolder()
    {
        for (const char* name : {"ladybird.txt", "ladybird-lifetable-10A.txt", "ladybird-lifetable-11_Boot_samples.txt",
                                 "ladybird-fecundity.txt"})
            QFile::copy(source(QStringLiteral("examples/") + QLatin1String(name)), path(QLatin1String(name)));
    }
    QString path(const QString& name) const { return dir.path() + QLatin1Char('/') + name; }
    QStringList listing() const { return QDir(dir.path()).entryList(QDir::Files, QDir::Name); }
    QByteArray bytes(const QString& name) const
    {
        QFile f(path(name));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
};

} // namespace kolmar::ui::test
