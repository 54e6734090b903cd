// SPDX-License-Identifier: GPL-3.0-or-later
// "Print" commands: the image of a window printed through the print dialog
// (a printer, or a PDF file chosen there), or straight into a PDF file.
#pragma once

#include <QString>

class QWidget;

namespace kolmar::ui {

// Asks for the printer in the print dialog and prints the window's image
// scaled to the page. False when the dialog was cancelled.
bool printWindowImage(QWidget* window);

// Prints the window's image into the PDF file `path`. False when it could not
// be written.
bool printWindowToPdf(QWidget* window, const QString& path);

} // namespace kolmar::ui
