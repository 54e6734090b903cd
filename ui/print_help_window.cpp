#include "ui/print_help_window.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QTextEdit>
#include <QVBoxLayout>

#include "ui/window_hub.h"
#include "ui/window_printer.h"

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

    auto* back = new QPushButton(QStringLiteral("Go Back to the main form"));
    back->setObjectName(QStringLiteral("cmdBack"));
    // Printed like the other information windows: the window's image.
    auto* print = new QPushButton(QStringLiteral("Print this page"));
    print->setObjectName(QStringLiteral("cmdPrint"));
    connect(back, &QPushButton::clicked, this, [this] { backToMain(); });
    connect(print, &QPushButton::clicked, this, [this] { printWindowImage(this); });

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(back);
    buttons->addWidget(print);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(box, 1);
    layout->addLayout(buttons);
    resize(900, 650);
}

} // namespace kolmar::ui
