// SPDX-License-Identifier: GPL-3.0-or-later
// Texts of the cohort store shown in the windows. Paths come from the file
// dialogs in UTF-8; texts read from a data file are taken as UTF-8 when they
// are valid UTF-8 and as single-byte (Latin-1) text otherwise, so that a
// project line written by an older editor still shows its letters.
#pragma once

#include <QString>
#include <QStringDecoder>
#include <string>

namespace kolmar::ui {

inline QString storeText(const std::string& bytes)
{
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = utf8(QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size())));
    if (!utf8.hasError())
        return text;
    return QString::fromLatin1(bytes.data(), static_cast<qsizetype>(bytes.size()));
}

} // namespace kolmar::ui
