// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/info/intro_diagram_window.h"

#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QVBoxLayout>

#include "ui/info/pictures.h"
#include "ui/app/window_hub.h"

namespace kolmar::ui {

namespace {

// The figures come from the cohort in exampleLifeHistories() and must follow it: individual 1 has
// the durations 2, 5, 6 and 2, which make 15 values. Day 8 is the overlapDay that
// lifeHistoryPicture() marks with the dashed line.
const char* const Explanation =
    "The diagram follows 20 individuals of one cohort, all laid as eggs on the same day, from the egg until "
    "death. Each row is one individual: its coloured bars show how many days it spent as egg, larva, pupa and "
    "adult (red for a female, blue for a male), and the box at the right holds its consumption on each day of "
    "its life.\n\n"
    "Because the development rate varies from individual to individual, individuals of the same age are not "
    "all in the same stage: on day 8 (dashed line) some are still larvae while others are already pupae, "
    "and from day 12 on pupae and adults live side by side. The stages overlap, and a life table that keeps only the age "
    "cannot describe such a cohort; the age-stage, two-sex life table keeps the age, the stage and the sex of "
    "every individual.\n\n"
    "Individual 1 is a male whose egg, larva, pupa and adult stages lasted 2, 5, 6 and 2 days. Its "
    "consumption list has 15 values, one for each day of its life; the two leading zeros are its two days as an "
    "egg, and the zeros in the middle are its pupal days. Individuals 19 and 20 died before the adult stage, as "
    "a pupa and as a larva (sex code N, the cross marks the death); they stay in the table too.";

} // namespace

// Shows the picture above its explanation and offers the stages window as the next step.
IntroDiagramWindow::IntroDiagramWindow(WindowHub& hub) : SecondaryWindow(hub, "Intro0", "Introduction")
{
    auto* picture = new PictureView(lifeHistoryPicture());
    auto* explanation = new QPlainTextEdit(QString::fromUtf8(Explanation));
    explanation->setObjectName(QStringLiteral("txtExplanation"));
    explanation->setReadOnly(true);

    // Inside the constructor the parameter hub hides the member function of that name, so the
    // lambda calls it through this->.
    auto* more = button(QStringLiteral("More introduction"), QStringLiteral("cmdMore"),
                        [this] { this->hub().open(WindowId::IntroStages, this); });
    auto* content = new QVBoxLayout;
    // Three parts of the height go to the picture and one to the text, which scrolls when it does
    // not fit.
    content->addWidget(picture, 3);
    content->addWidget(explanation, 1);
    setContentAndButtons(content, {backButton(QStringLiteral("Go to mainform")), more, printButton(QStringLiteral("Print form"))});
    resize(900, 650);
}

} // namespace kolmar::ui
