// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/info/data_format_window.h"

#include <QFontDatabase>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QVBoxLayout>

#include "ui/app/window_hub.h"

namespace kolmar::ui {

namespace {

// The example file: header lines (green) then the records (blue).
const char* const HeaderLines[] = {
    " Ladybird beetle fed on aphids (project)",
    " Your name (user)",
    " 2025/10/15 (date of the experiment)",
    " 20",
    " 3,4",
    " F,Egg,Larva,Pupa,Female",
    " M,Egg,Larva,Pupa,Male",
    " N,Egg,Larva,Pupa,Unknown",
    " Larva,Pupa",
};

// Record 5 shows an early death: 2 time units as egg, then death after 5 as larva (-5). Two stages
// were entered, so two lists follow, a lone -1 for the egg and 4,3,3,2,2 closed by -1 for the
// larva.
const char* const RecordLines[] = {
    " 1,M,2,3,6,2,-1,2,5,5,-1,-1,2, ...,-1",
    " 2,F,2,4,5,3,-1,3,3,-1,-1,5,6,3,-1",
    " 3,F,4,2,6,4,-1,5,3,-1,-1,2,5,4,6,-1",
    " 4,F,2,3,4,3,-1,2,2,3,-1,-1,0,3,3,-1",
    " 5,N,2,-5,-1,4,3,3,2,2,-1",
    " 6,N,3,2,-4,-1,3,5,-1,-1",
};

// The text quotes 20, "3,4" and "Larva,Pupa" from HeaderLines, so a change to that example has to
// be made here too. Each line break starts a new paragraph in the text box.
const char* const HeaderText =
    "The header\n"
    "Lines 1 to 3 hold the project description, the user's name and the date of the experiment. Each is one "
    "text item: a text that contains a comma must be enclosed in double quotes, or the part after the comma "
    "becomes the next item.\n"
    "Line 4 is the number of individuals in the cohort (20 here).\n"
    "Line 5 gives the number of sex types and the number of stages: \"3,4\" means three sex types (F for "
    "females, M for males and N for individuals that died before the adult stage) and four stages (egg, larva, "
    "pupa and adult).\n"
    "Then comes one line per sex type: its code letter followed by the names of its stages in order; the last "
    "name is the adult stage of that sex type.\n"
    "The last header line names the first and the last stage of a group of consecutive stages that is also "
    "summarised as one (\"Larva,Pupa\" here).\n"
    "Items are separated by commas or by line ends; blanks around an item are ignored; numbers use \".\" as the "
    "decimal point. Save the file as plain text (.txt). A complete example cohort comes with Kolmar: "
    "examples/ladybird.txt.";

// Records 1 and 6 are quoted letter for letter from RecordLines and then worked through, so the
// two places must be changed together.
const char* const RecordText =
    "The records\n"
    "One record per individual follows, numbered 1, 2, 3, ... in order. A record gives the serial number, the "
    "sex code (F, M or N), the stage durations from the first stage on, and then, for every stage the individual "
    "entered, its consumption in each time unit of that stage, closed by -1.\n"
    "Durations: an F or M individual has one positive duration per stage, the last being its adult longevity. "
    "An N individual lists the stages it completed, then the stage in which it died as a negative number: -4 "
    "means it died after 4 time units in that stage. Nothing follows a negative duration, and a duration of 0 "
    "is not allowed.\n"
    "Consumption: one value per time unit (fractions allowed), each stage's list closed by -1. A shorter list is "
    "filled with zeros, so a stage without feeding is a lone -1.\n"
    "Record 1, \" 1,M,2,3,6,2,-1,2,5,5,-1,-1,2, ...,-1\": individual 1 is a male that spent 2 time units as egg, "
    "3 as larva, 6 as pupa and lived 2 as adult. The eggs consumed nothing (the lone -1); the larva consumed 2, 5 "
    "and 5 (then -1); the pupa nothing (-1); the adult 2 on its first day, and so on, closed by -1.\n"
    "Record 6, \" 6,N,3,2,-4,-1,3,5,-1,-1\": individual 6 died before the adult stage. It spent 3 time units as "
    "egg and 2 as larva and died after 4 time units as pupa (-4). Its egg stage consumed nothing (-1), its larva "
    "3 and 5 (-1), its pupa nothing (-1).\n"
    "A record may be broken over several lines or joined on one: only the order of the items counts. See "
    "examples/ladybird.txt for a whole cohort written this way.";

// Makes one label per example line, because the colour is set through the palette and so holds for
// a whole label. The label has no parent yet; the layout it is added to gives it one.
QLabel* exampleLine(const char* line, const QColor& colour, const QFont& font)
{
    auto* label = new QLabel(QString::fromLatin1(line));
    label->setFont(font);
    // palette() hands out a read-only reference, so a copy is changed and set back.
    QPalette pal = label->palette();
    pal.setColor(QPalette::WindowText, colour);
    label->setPalette(pal);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return label;
}

// Returns a box without a parent; the constructor adds it to a layout, and it gets its parent when
// that layout is installed on a widget.
QPlainTextEdit* readOnlyText(const char* body)
{
    auto* box = new QPlainTextEdit(QString::fromUtf8(body));
    box->setReadOnly(true);
    box->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    return box;
}

} // namespace

// Puts the heading above a row that holds the coloured example on the left and the two
// explanations on the right, each built on its own and joined at the end.
DataFormatWindow::DataFormatWindow(WindowHub& hub) : SecondaryWindow(hub, "dataform", "Dataform")
{
    auto* heading = new QLabel(QStringLiteral(" Write your data file in pure text format (txt file) in the following order:"));
    QFont headingFont = heading->font();
    // Scaled from the default font, so the heading keeps its proportion when the user's font size
    // differs.
    headingFont.setPointSizeF(headingFont.pointSizeF() * 1.25);
    headingFont.setBold(true);
    heading->setFont(headingFont);
    heading->setWordWrap(true);

    // A fixed-width font gives each character the same room, so the commas and digits of
    // successive records are easy to compare.
    QFont mono = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    mono.setPointSizeF(mono.pointSizeF() * 1.1);
    mono.setBold(true);
    auto* example = new QWidget;
    example->setObjectName(QStringLiteral("exampleFile"));
    // A plain child widget does not paint its own ground by default; without this the Window
    // colour set below would not show.
    example->setAutoFillBackground(true);
    QPalette pal = example->palette();
    pal.setColor(QPalette::Window, QColor(0xfb, 0xfb, 0xf7));
    example->setPalette(pal);
    auto* lines = new QVBoxLayout(example);
    lines->setSpacing(1);
    for (const char* line : HeaderLines)
        lines->addWidget(exampleLine(line, QColor(0x1b, 0x7a, 0x2e), mono));
    for (const char* line : RecordLines)
        lines->addWidget(exampleLine(line, QColor(0x1f, 0x4f, 0xb0), mono));
    // Takes up the spare height, so the lines stay together at the top instead of spreading out.
    lines->addStretch(1);

    auto* headerBox = readOnlyText(HeaderText);
    headerBox->setObjectName(QStringLiteral("txtHeader"));
    auto* recordBox = readOnlyText(RecordText);
    recordBox->setObjectName(QStringLiteral("txtRecords"));

    auto* texts = new QVBoxLayout;
    texts->addWidget(headerBox, 1);
    texts->addWidget(recordBox, 1);

    auto* middle = new QHBoxLayout;
    // Stretch 0 against 1: the example keeps about the width it asks for, and extra width goes to
    // the explanations.
    middle->addWidget(example, 0);
    middle->addLayout(texts, 1);

    auto* content = new QVBoxLayout;
    content->addWidget(heading);
    content->addLayout(middle, 1);
    setContentAndButtons(content, {backButton(QStringLiteral("Back to Main form")),
                                   printButton(QStringLiteral("Print this page"))});
    resize(900, 650);
}

} // namespace kolmar::ui
