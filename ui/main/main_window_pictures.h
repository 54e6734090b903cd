// SPDX-License-Identifier: GPL-3.0-or-later
// The small pictures of the main window, drawn for Kolmar: the decorative
// picture of the graph frame (a lady beetle hunting aphids on a leaf), the
// "Note well!" notepad and the quiz button's question mark.
#pragma once

#include <QPixmap>
#include <QSize>

namespace kolmar::ui {

QPixmap decorativePicture(QSize size);
QPixmap notePicture(QSize size);
QPixmap quizPicture(QSize size);

} // namespace kolmar::ui
