// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/main/headline_panel.h"

#include "session/views.h"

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
        const int r = k / 2, c = (k % 2) * 2;
        grid->addWidget(new QLabel(QString::fromUtf8(row.caption)), r, c);
        grid->addWidget(box, r, c + 1);
        ++k;
    }
    // "Life-table window" beside ln ω.
    const int buttonRow = (k - 1) / 2;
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
    lifeTable_->hide();
    grid->addWidget(lifeTable_, r++, 0, 1, 4);
    lifeTableButton_ = new QPushButton(QStringLiteral("Life-table window"));
    lifeTableButton_->setObjectName(QStringLiteral("cmdLifeTableWindow"));
    lifeTableButton_->setToolTip(QStringLiteral("The life table's parameters, tables and charts"));
    lifeTableButton_->hide();
    grid->addWidget(lifeTableButton_, buttonRow, 2, 1, 2);
    // "Projection…" under the life table's line, once the life table has run.
    projectionButton_ = new QPushButton(QStringLiteral("Projection\u2026"));
    projectionButton_->setObjectName(QStringLiteral("cmdProjection"));
    projectionButton_->setToolTip(QStringLiteral("Project the population and its consumption over the coming days"));
    projectionButton_->hide();
    grid->addWidget(projectionButton_, r++, 2, 1, 2);
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(3, 1);
}

void HeadlinePanel::set(Headline h, const QString& text)
{
    box(h)->setText(text);
}

void HeadlinePanel::set(Headline h, const QString& shown, const QString& full)
{
    box(h)->setText(shown);
    box(h)->setToolTip(full);
}

void HeadlinePanel::showPredationRates(const CohortStore& s)
{
    const auto show = [this](Headline h, double v, ViewValue which) {
        const ShownNumber n = shownNumber(v, which);
        set(h, QString::fromStdString(n.shown), QString::fromStdString(n.full));
    };
    show(Headline::Psi, s.Psi, ViewValue::Psi);
    show(Headline::Omega, s.Omega, ViewValue::Omega);
    if (s.IntrinsicPredationRate)
        show(Headline::LnOmega, *s.IntrinsicPredationRate, ViewValue::LnOmega);
    else
        set(Headline::LnOmega, QStringLiteral("-"), QString());
}

void HeadlinePanel::showLifeTable(const std::vector<LifeTableHeadline>& values)
{
    // "Net reproductive rate (R0)" is shown as R0, "lambda" as λ.
    QStringList shown, names;
    for (const LifeTableHeadline& h : values) {
        const QString label = QString::fromStdString(h.label);
        const qsizetype open = label.lastIndexOf(QLatin1Char('('));
        QString symbol = open >= 0 ? label.mid(open + 1).chopped(1) : label;
        if (symbol == QLatin1String("lambda"))
            symbol = QStringLiteral("\u03bb");
        shown << symbol + QStringLiteral(" = ") + QString::fromStdString(h.value);
        names << label + QStringLiteral(" = ") + QString::fromStdString(h.value);
    }
    const qsizetype half = (shown.size() + 1) / 2;
    lifeTable_->setText(QStringLiteral("Life table:  ") + shown.mid(0, half).join(QStringLiteral("   ")) +
                        QLatin1Char('\n') + shown.mid(half).join(QStringLiteral("   ")));
    lifeTable_->setToolTip(names.join(QLatin1Char('\n')));
    lifeTable_->show();
    lifeTableButton_->show();
}

void HeadlinePanel::showTypeError(bool shown)
{
    typeError_->setVisible(shown);
}

} // namespace kolmar::ui
