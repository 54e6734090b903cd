// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/main/projection_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace kolmar::ui {

namespace {

struct StartChoice {
    const char* word;
    const char* caption;
};
constexpr StartChoice kStarts[] = {
    {"eggs", "Eggs of age 0"},
    {"stable", "The stable age-stage distribution"},
    {"release", "A release of adult females and males"},
};

QString q(const std::string& s) { return QString::fromStdString(s); }

QLabel* help(const QString& text)
{
    auto* l = new QLabel(text);
    l->setWordWrap(true);
    l->setMinimumWidth(300);
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, p.color(QPalette::PlaceholderText));
    l->setPalette(p);
    return l;
}

QLineEdit* field(const QString& name, const QString& text)
{
    auto* e = new QLineEdit(text);
    e->setObjectName(name);
    e->setMaximumWidth(180);
    return e;
}

} // namespace

ProjectionDialog::ProjectionDialog(const CohortStore& s, const session::ProjectionOffer& offer, QWidget* parent)
    : QDialog(parent), timeUnit_(s.TimeUnit), offer_(offer)
{
    setWindowTitle(QString::fromLatin1(kProjectionDialogTitle));
    setObjectName(QStringLiteral("dlgProjection"));
    const session::ProjectionTexts defaults = session::projectionDefaults(s, offer);
    auto* grid = new QGridLayout;
    int row = 0;
    auto addRow = [&](const QString& caption, QWidget* w, const QString& tip) {
        auto* label = new QLabel(caption);
        label->setBuddy(w);
        auto* h = help(tip);
        grid->addWidget(label, row, 0);
        grid->addWidget(w, row, 1);
        grid->addWidget(h, row, 2);
        ++row;
        return QList<QWidget*>{label, w, h};
    };

    horizon_ = field(QStringLiteral("txtHorizon"), q(defaults.horizon));
    addRow(tr("&Horizon (days)"), horizon_,
           tr("How many days ahead the population and its consumption are projected."));
    start_ = new QComboBox;
    start_->setObjectName(QStringLiteral("cboStart"));
    for (const StartChoice& c : kStarts)
        start_->addItem(QString::fromLatin1(c.caption), QString::fromLatin1(c.word));
    addRow(tr("&Start"), start_,
           tr("Eggs just laid; or N0 spread as the stable age-stage distribution, which grows by λ each time unit "
              "from the start; or adults released at the age most of the cohort became adult."));
    size_ = field(QStringLiteral("txtSize"), q(defaults.size));
    sizeRow_ = addRow(tr("Si&ze N0"), size_, tr("The number of eggs or individuals the projection starts from."));
    females_ = field(QStringLiteral("txtFemales"), q(defaults.females));
    males_ = field(QStringLiteral("txtMales"), q(defaults.males));
    releaseRows_ = addRow(tr("&Females released"), females_, tr("Adult females of the release."));
    releaseRows_ += addRow(tr("&Males released"), males_, tr("Adult males of the release."));

    bands_ = new QCheckBox(tr("95% &bands"));
    bands_->setObjectName(QStringLiteral("chkBands"));
    bands_->setChecked(defaults.bands);
    bands_->setEnabled(offer.bands);
    grid->addWidget(bands_, row, 0, 1, 2);
    grid->addWidget(help(offer.bands ? tr("The 2.5% to 97.5% band of every figure over B samples of the cohort, "
                                          "the bootstrap's samples of the life table.")
                                     : tr("The bands come after the bootstrap of the life table (step 4).")),
                    row++, 2);
    samples_ = field(QStringLiteral("txtSamples"), q(defaults.samples));
    seed_ = field(QStringLiteral("txtSeed"), q(defaults.seed));
    QList<QWidget*> bandRows = addRow(tr("Samples &B"), samples_, tr("How many samples the bands are taken over."));
    bandRows += addRow(tr("S&eed"), seed_,
                       tr("The seed the samples are drawn from; the bootstrap's seed draws the bootstrap's samples."));
    for (QWidget* w : bandRows)
        w->setEnabled(offer.bands && defaults.bands);
    connect(bands_, &QCheckBox::toggled, this, [bandRows](bool on) {
        for (QWidget* w : bandRows)
            w->setEnabled(on);
    });
    grid->setColumnStretch(2, 1);

    fault_ = new QLabel;
    fault_->setObjectName(QStringLiteral("lblProjectionFault"));
    fault_->setWordWrap(true);
    fault_->setStyleSheet(QStringLiteral("color: #b00020;"));
    fault_->hide();

    auto* buttons = new QDialogButtonBox;
    project_ = buttons->addButton(tr("&Project"), QDialogButtonBox::AcceptRole);
    project_->setObjectName(QStringLiteral("cmdProject"));
    project_->setDefault(true);
    QPushButton* cancel = buttons->addButton(QDialogButtonBox::Cancel);
    cancel->setObjectName(QStringLiteral("cmdCancel"));
    connect(project_, &QPushButton::clicked, this, &ProjectionDialog::tryAccept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addWidget(fault_);
    layout->addStretch(1);
    layout->addWidget(buttons);
    connect(start_, &QComboBox::currentIndexChanged, this, &ProjectionDialog::showStartFields);
    showStartFields();
    resize(760, sizeHint().height());
}

void ProjectionDialog::showStartFields()
{
    const bool release = start_->currentData().toString() == QLatin1String("release");
    for (QWidget* w : sizeRow_)
        w->setVisible(!release);
    for (QWidget* w : releaseRows_)
        w->setVisible(release);
}

session::ProjectionTexts ProjectionDialog::texts() const
{
    session::ProjectionTexts t;
    t.horizon = horizon_->text().toStdString();
    t.start = start_->currentData().toString().toStdString();
    t.size = size_->text().toStdString();
    t.females = females_->text().toStdString();
    t.males = males_->text().toStdString();
    t.bands = bands_->isChecked();
    t.samples = samples_->text().toStdString();
    t.seed = seed_->text().toStdString();
    return t;
}

void ProjectionDialog::setTexts(const session::ProjectionTexts& t)
{
    horizon_->setText(q(t.horizon));
    start_->setCurrentIndex(start_->findData(q(t.start)));
    size_->setText(q(t.size));
    females_->setText(q(t.females));
    males_->setText(q(t.males));
    bands_->setChecked(t.bands && offer_.bands);
    samples_->setText(q(t.samples));
    seed_->setText(q(t.seed));
}

void ProjectionDialog::tryAccept()
{
    form_ = session::readProjectionForm(texts(), timeUnit_, offer_);
    if (!form_.answers) {
        fault_->setText(q(form_.fault));
        fault_->show();
        return;
    }
    fault_->hide();
    accept();
}

} // namespace kolmar::ui
