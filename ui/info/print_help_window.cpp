// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/info/print_help_window.h"

#include <QTextEdit>

#include "ui/app/window_hub.h"

namespace kolmar::ui {

QString PrintHelpWindow::helpText()
{
    return QStringLiteral("    To print the output file: 1. Open the output file using any word ")
        + QStringLiteral("processing program (Word, Word Perfect, etc.)")
        + QStringLiteral(" 2. Use \"Edit\" and \"Select All\" to select the whole output file. ")
        + QStringLiteral("3. Change font to Courier (or any other non proportional font). ")
        + QStringLiteral("If it is already in fixed size font, you don't need to do anything. ")
        + QStringLiteral("4. Change the font size to 8 points. ")
        + QStringLiteral("5. Change the line space to single. 6. Print the output file.")
        + QStringLiteral("  The graphic files contain graphic data.  You can use any commercial graphic programs ")
        + QStringLiteral("(Excel, Lotus, SigmaPlot, PowerPoint, Freelance, etc) to import these data and plot the figures yourself.")
        + QStringLiteral(" To ensure that you plot the figures correctly, you should compare your figures with those plotted ")
        + QStringLiteral("by this program.");
}

PrintHelpWindow::PrintHelpWindow(WindowHub& hub) : SecondaryWindow(hub, "Druckaus", "How to print")
{
    auto* box = new QTextEdit;
    box->setObjectName(QStringLiteral("txtHowToPrint"));
    QFont font(QStringLiteral("Times new roman"), 14);
    // Where Times New Roman is missing, a serif family of the machine stands in.
    font.setFamilies({QStringLiteral("Times new roman"), QStringLiteral("Times New Roman"),
                      QStringLiteral("Liberation Serif"), QStringLiteral("DejaVu Serif"), QStringLiteral("serif")});
    font.setStyleHint(QFont::Serif);
    box->setFont(font);
    box->setAcceptRichText(false);
    box->setPlainText(helpText());
    box->setReadOnly(true);

    // Printed like the other information windows: the window's image.
    setContentAndButtons(box, {backButton(QStringLiteral("Go Back to the main form")),
                               printButton(QStringLiteral("Print this page"))});
    resize(900, 650);
}

} // namespace kolmar::ui
