// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/info/intro_stages_window.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "ui/info/pictures.h"
#include "ui/app/window_hub.h"

namespace kolmar::ui {

namespace {

// The four headed paragraphs run in the same order as the pictures read row by row: damage,
// pesticides, rainfall, mobility. Keep the two in step when one is changed.
const char* const StagesText =
    "An insect or mite pest does not meet the world in one form. It hatches from an egg, grows through the "
    "larval stages, rests as a pupa and emerges as an adult, and each stage leads a different life.\n\n"
    "Damage: only the feeding stages harm the crop, the larvae and often the adults; eggs and pupae do not "
    "feed. The damage a population does depends on how many of its members are in the feeding stages.\n\n"
    "Pesticides: the stages differ in their susceptibility. A spray that kills young larvae may not reach the "
    "eggs, the pupae or the adults.\n\n"
    "Rainfall: heavy rain washes small larvae off the plants while eggs and pupae hold fast, so the weather "
    "thins some stages and spares others.\n\n"
    "Mobility: larvae stay near the place where they hatched; winged adults move to new plants and fields.\n\n"
    "Individuals of one age are not all in one stage, because they develop at different rates, and females and "
    "males differ in longevity and consumption. A life table that ignores stage or sex mixes these lives "
    "together; the age-stage, two-sex life table keeps the age, stage and sex of every individual.";

} // namespace

// Sets the text beside a two-by-two grid of pictures under a common heading. End leaves the
// program from here, without a way round through the main form.
IntroStagesWindow::IntroStagesWindow(WindowHub& hub)
    : SecondaryWindow(hub, "Intro1", "Introduction I: The importance of age, stage and sex in life table analysis")
{
    auto* heading = new QLabel(QStringLiteral("Critical roles of age, stage and sex in life table analysis"));
    heading->setObjectName(QStringLiteral("lblHeading"));
    QFont headingFont = heading->font();
    headingFont.setPointSizeF(headingFont.pointSizeF() * 1.6);
    headingFont.setBold(true);
    heading->setFont(headingFont);
    heading->setAlignment(Qt::AlignCenter);
    heading->setWordWrap(true);

    auto* body = new QLabel(QString::fromUtf8(StagesText));
    body->setObjectName(QStringLiteral("lblText"));
    body->setWordWrap(true);
    body->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    body->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // Lets the label take the full height of the row; with the top alignment the text then starts
    // level with the pictures.
    body->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);

    // Each view scales its own picture to its cell and keeps the proportions, so the cells may
    // differ in shape from the pictures.
    auto* pictures = new QGridLayout;
    pictures->addWidget(new PictureView(stageDamagePicture()), 0, 0);
    pictures->addWidget(new PictureView(stagePesticidePicture()), 0, 1);
    pictures->addWidget(new PictureView(stageRainfallPicture()), 1, 0);
    pictures->addWidget(new PictureView(stageMobilityPicture()), 1, 1);

    auto* middle = new QHBoxLayout;
    // Two parts of the width go to the text and three to the pictures.
    middle->addWidget(body, 2);
    middle->addLayout(pictures, 3);

    // Hides this window before the hub is asked to end the program; the End button of NoteWindow
    // makes the same request without hiding. this-> is needed because the constructor's parameter
    // is also called hub.
    auto* end = button(QStringLiteral("End"), QStringLiteral("cmdEnd"), [this] {
        hide();
        this->hub().endProgram();
    });
    auto* content = new QVBoxLayout;
    content->addWidget(heading);
    content->addLayout(middle, 1);
    setContentAndButtons(content, {backButton(QStringLiteral("Go to Mainform")), end, printButton(QStringLiteral("Print form"))});
    resize(900, 650);
}

} // namespace kolmar::ui
