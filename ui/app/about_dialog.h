// SPDX-License-Identifier: GPL-3.0-or-later
// "About Kolmar": the program's version, what it does and its licence.
#pragma once

#include <QDialog>
#include <QString>

namespace kolmar::ui {

// The text of the window: name and version, one line on what Kolmar does,
// the licence.
QString aboutText();

class AboutDialog : public QDialog {
    Q_OBJECT
public:
    explicit AboutDialog(QWidget* parent = nullptr);
};

} // namespace kolmar::ui
