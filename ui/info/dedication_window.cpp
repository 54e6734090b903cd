// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/info/dedication_window.h"

#include <QCloseEvent>
#include <QLabel>
#include <QPushButton>
#include <QTime>
#include <QVBoxLayout>
#include <random>

#include "ui/info/pictures.h"
#include "ui/main/quotations.h"
#include "ui/app/window_hub.h"

namespace kolmar::ui {

DedicationWindow::DedicationWindow(WindowHub& hub) : SecondaryWindow(hub, "Vater", "Dedication")
{
    auto* picture = new PictureView(dedicationPicture());
    picture->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    picture->setMinimumSize(600, 392);

    // A wide button whose caption, a saying, wraps over as many lines as it needs.
    button_ = new QPushButton;
    button_->setObjectName(QStringLiteral("cmdSaying"));
    button_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Minimum);
    saying_ = new QLabel;
    saying_->setWordWrap(true);
    saying_->setAlignment(Qt::AlignCenter);
    saying_->setAttribute(Qt::WA_TransparentForMouseEvents);
    QFont font = saying_->font();
    font.setPointSizeF(font.pointSizeF() * 1.25);
    font.setItalic(true);
    saying_->setFont(font);
    auto* inside = new QVBoxLayout(button_);
    inside->setContentsMargins(16, 10, 16, 10);
    inside->addWidget(saying_);
    button_->setMinimumHeight(72);
    connect(button_, &QPushButton::clicked, this, [this] { endProgram(); });

    // The picture sits an eighth of the free height below the top.
    auto* layout = new QVBoxLayout(this);
    layout->addStretch(1);
    layout->addWidget(picture, 0, Qt::AlignHCenter);
    layout->addStretch(7);
    layout->addWidget(button_);
    showSayingFor(0.5);
    resize(900, 650);
}

void DedicationWindow::load()
{
    std::mt19937 generator(static_cast<unsigned>(QTime::currentTime().second()));
    std::uniform_real_distribution<double> uniform(0.0, 1.0);
    showSayingFor(uniform(generator));
}

void DedicationWindow::showSayingFor(double r)
{
    const Saying& s = dedicationSayings()[static_cast<std::size_t>(dedicationSayingIndex(r))];
    saying_->setText(QString::fromStdString(sayingWithAuthor(s)));
    button_->setAccessibleName(saying_->text());
}

QString DedicationWindow::sayingText() const
{
    return saying_->text();
}

void DedicationWindow::endProgram()
{
    endRequested_ = true;
    hub().endProgram();
}

// The program may close its windows while it ends; that close asks for no second end.
void DedicationWindow::closeEvent(QCloseEvent* event)
{
    event->accept();
    if (!endRequested_)
        endProgram();
}

} // namespace kolmar::ui
