// SPDX-License-Identifier: GPL-3.0-or-later
// A label that reports clicks and double clicks (the title, the greeting,
// the introduction panel, the clock, the pictures of the main window).
#pragma once

#include <QLabel>

namespace kolmar::ui {

class ClickLabel : public QLabel {
    Q_OBJECT
public:
    using QLabel::QLabel;

signals:
    void clicked();
    void doubleClicked();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
};

} // namespace kolmar::ui
