// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/app/about_dialog.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace kolmar::ui {

QString aboutText()
{
    return QStringLiteral("<h3>Kolmar %1</h3>"
                          "<p>Age-stage, two-sex consumption (predation) life-table analysis of insect "
                          "and mite cohorts.</p>"
                          "<p>Kolmar is free software: you can redistribute it and/or modify it under the "
                          "terms of the GNU General Public License as published by the Free Software "
                          "Foundation, either version 3 of the License, or (at your option) any later "
                          "version. It comes with ABSOLUTELY NO WARRANTY.</p>")
        .arg(QStringLiteral(KOLMAR_VERSION));
}

AboutDialog::AboutDialog(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("aboutKolmar"));
    setWindowTitle(QStringLiteral("About Kolmar"));
    auto* icon = new QLabel;
    icon->setPixmap(QApplication::windowIcon().pixmap(64, 64));
    icon->setAlignment(Qt::AlignTop);
    auto* text = new QLabel(aboutText());
    text->setObjectName(QStringLiteral("lblAbout"));
    text->setWordWrap(true);
    text->setTextFormat(Qt::RichText);
    text->setMinimumWidth(380);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* row = new QHBoxLayout;
    row->addWidget(icon);
    row->addWidget(text, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(row);
    layout->addWidget(buttons);
}

} // namespace kolmar::ui
