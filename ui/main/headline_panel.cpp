// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/main/headline_panel.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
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
        {Headline::Psi, "Stable pred. (\u03c8):", "txtPsi"},
        {Headline::Omega, "Finite pred. (\u03c9):", "txtOmega"},
        {Headline::LnOmega, "Intrinsic (ln \u03c9):", "txtLnOmega"},
    };
    grid->setVerticalSpacing(4);
    int k = 0;
    for (const Row& row : rows) {
        auto* box = new QLineEdit;
        box->setObjectName(QString::fromLatin1(row.name));
        box->setAlignment(Qt::AlignCenter);
        box->setReadOnly(true);
        box->setMinimumWidth(70);
        boxes_[static_cast<int>(row.h)] = box;
        // ψ, ω and ln ω have many digits: a row each, the box across the panel.
        const bool wide = row.h == Headline::Psi || row.h == Headline::Omega || row.h == Headline::LnOmega;
        if (wide && k % 2 == 1)
            ++k;
        const int r = k / 2, c = (k % 2) * 2;
        grid->addWidget(new QLabel(QString::fromUtf8(row.caption)), r, c);
        grid->addWidget(box, r, c + 1, 1, wide ? 3 : 1);
        k += wide ? 2 : 1;
    }
    int r = (k + 1) / 2;
    auto* dataFile = new QLineEdit;
    dataFile->setObjectName(QStringLiteral("txtDatafile"));
    dataFile->setReadOnly(true);
    boxes_[static_cast<int>(Headline::DataFile)] = dataFile;
    grid->addWidget(dataFile, r++, 0, 1, 4);
    typeError_ = new QLabel(QStringLiteral("Error!!!!"));
    typeError_->setStyleSheet(QStringLiteral("color: red; font-weight: bold"));
    typeError_->hide();
    grid->addWidget(typeError_, r++, 0, 1, 4);
    lifeTable_ = new QLabel;
    lifeTable_->setObjectName(QStringLiteral("lblLifeTable"));
    lifeTable_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    lifeTable_->setWordWrap(true);
    lifeTable_->hide();
    grid->addWidget(lifeTable_, r++, 0, 1, 4);
    lifeTableButton_ = new QPushButton(QStringLiteral("Life-table window"));
    lifeTableButton_->setObjectName(QStringLiteral("cmdLifeTableWindow"));
    lifeTableButton_->setToolTip(QStringLiteral("The life table's parameters, tables and charts"));
    lifeTableButton_->hide();
    grid->addWidget(lifeTableButton_, r, 0, 1, 2);
    projectionButton_ = new QPushButton(QStringLiteral("Projection\u2026"));
    projectionButton_->setObjectName(QStringLiteral("cmdProjection"));
    projectionButton_->setToolTip(QStringLiteral("Project the population and its consumption over the coming days"));
    projectionButton_->hide();
    grid->addWidget(projectionButton_, r, 2, 1, 2);
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(3, 1);
}

void HeadlinePanel::set(Headline h, const QString& text)
{
    box(h)->setText(text);
}

void HeadlinePanel::showLifeTable(const QString& text)
{
    lifeTable_->setText(text);
    lifeTable_->show();
    lifeTableButton_->show();
}

void HeadlinePanel::showTypeError(bool shown)
{
    typeError_->setVisible(shown);
}

} // namespace kolmar::ui
