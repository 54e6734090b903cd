// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/main/headline_panel.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

namespace kolmar::ui {

HeadlinePanel::HeadlinePanel(QWidget* parent) : QGroupBox(QStringLiteral("Results"), parent)
{
    setObjectName(QStringLiteral("FrameResults"));
    auto* grid = new QGridLayout(this);
    struct Row {
        Headline h;
        const char* caption;
        const char* name;
    };
    const Row rows[] = {
        {Headline::CohortSize, "Cohort size (P): ", "txtCohortSize"},
        {Headline::EffectivePredators, "Effect. predators (Pe):", "txtEffectivePredator"},
        {Headline::FemaleAdults, "Female adults:", "txtFemaleAdults"},
        {Headline::MaleAdults, "Male adults:", "txtMaleAdults"},
        {Headline::C0, "Net predat. rate (Co):", "txtC0"},
        {Headline::MeanEffectivePredation, "Preda. rate (C) of Pe:", "txtMeanEffectivePredation"},
        {Headline::Qp, "Transf. rate (Qp):", "txtQp"},
        {Headline::Pc, "Conversion rate (Pc):", "txtPc"},
    };
    int r = 0;
    for (const Row& row : rows) {
        auto* box = new QLineEdit;
        box->setObjectName(QString::fromLatin1(row.name));
        box->setAlignment(Qt::AlignCenter);
        box->setReadOnly(true);
        boxes_[static_cast<int>(row.h)] = box;
        grid->addWidget(new QLabel(QString::fromLatin1(row.caption)), r, 0);
        grid->addWidget(box, r, 1);
        ++r;
    }
    auto* dataFile = new QLineEdit;
    dataFile->setObjectName(QStringLiteral("txtDatafile"));
    dataFile->setReadOnly(true);
    boxes_[static_cast<int>(Headline::DataFile)] = dataFile;
    grid->addWidget(dataFile, r++, 0, 1, 2);
    typeError_ = new QLabel(QStringLiteral("Error!!!!"));
    typeError_->setStyleSheet(QStringLiteral("color: red; font-weight: bold"));
    typeError_->hide();
    grid->addWidget(typeError_, r, 0, 1, 2);
}

void HeadlinePanel::set(Headline h, const QString& text)
{
    box(h)->setText(text);
}

void HeadlinePanel::showTypeError(bool shown)
{
    typeError_->setVisible(shown);
}

} // namespace kolmar::ui
