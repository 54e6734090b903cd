// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/results/boot_result_window.h"

#include <QApplication>
#include <QDateTime>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QVBoxLayout>

#include "session/views.h"
#include "ui/app/store_text.h"
#include "ui/app/window_hub.h"
#include "ui/app/window_printer.h"

namespace kolmar::ui {

namespace {

QLabel* boldLabel(const QString& text, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    QFont font = label->font();
    font.setBold(true);
    label->setFont(font);
    return label;
}

QLineEdit* valueBox(QWidget* parent)
{
    auto* box = new QLineEdit(parent);
    box->setReadOnly(true);
    box->setAlignment(Qt::AlignCenter);
    box->setMaximumWidth(120);
    return box;
}

} // namespace

BootResultWindow::BootResultWindow(WindowHub& hub) : SecondaryWindow(hub, "JackBootform", "Jackknife form")
{
    auto* title = new QLabel(tr("The net consumption rate"), this);
    title->setObjectName("lblTitle");
    title->setAlignment(Qt::AlignCenter);
    QFont titleFont = title->font();
    titleFont.setBold(true);
    titleFont.setPointSizeF(titleFont.pointSizeF() * 1.5);
    title->setFont(titleFont);

    project_ = new QLabel(this);
    project_->setObjectName("lblProject");
    project_->setWordWrap(true);

    mean_ = valueBox(this);
    mean_->setObjectName("txtMean");
    se_ = valueBox(this);
    se_->setObjectName("txtSE");
    auto* table = new QGridLayout;
    table->addWidget(boldLabel(tr("Parameter"), this), 0, 0);
    table->addWidget(boldLabel(tr("Mean"), this), 0, 1, Qt::AlignHCenter);
    table->addWidget(boldLabel(tr("SE"), this), 0, 2, Qt::AlignHCenter);
    table->addWidget(new QLabel(tr("The net consumption rate (C0)"), this), 1, 0);
    table->addWidget(mean_, 1, 1);
    table->addWidget(se_, 1, 2);
    table->setColumnStretch(0, 1);

    date_ = new QLabel(this);
    date_->setObjectName("lblDate");
    time_ = new QLabel(this);
    time_->setObjectName("lblTime");
    auto* when = new QHBoxLayout;
    when->addWidget(date_);
    when->addSpacing(24);
    when->addWidget(time_);
    when->addStretch(1);

    auto* back = new QPushButton(tr("Go back to mainform"), this);
    back->setObjectName("cmdBack");
    back->setDefault(true);
    connect(back, &QPushButton::clicked, this, &BootResultWindow::goBack);
    auto* print = new QPushButton(tr("Print this page"), this);
    print->setObjectName("cmdPrint");
    connect(print, &QPushButton::clicked, this, [this] { printWindowImage(this); });
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(back);
    buttons->addWidget(print);
    buttons->addStretch(1);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(title);
    layout->addWidget(project_);
    layout->addSpacing(8);
    layout->addLayout(table);
    layout->addStretch(1);
    layout->addLayout(when);
    layout->addLayout(buttons);
    resize(520, 260);
}

void BootResultWindow::load()
{
    const CohortStore& s = hub().store();
    if (!s.BootDone) {
        // Nothing to show: no zeros for a bootstrap that did not run.
        project_->setText(tr("No bootstrap results yet: run the bootstrap first."));
        for (QLineEdit* box : {mean_, se_}) {
            box->clear();
            box->setToolTip({});
        }
        date_->clear();
        time_->clear();
        return;
    }
    project_->setText(tr("Project:") + QLatin1Char(' ') + storeText(s.ProjectText));
    const auto show = [](QLineEdit* box, double v) {
        const ShownNumber n = shownNumber(v, ViewValue::BootStatistic);
        box->setText(QString::fromStdString(n.shown));
        box->setToolTip(QString::fromStdString(n.full));
    };
    show(mean_, s.BootC0Mean);
    show(se_, s.BootC0SE);
    const QDateTime now = QDateTime::currentDateTime();
    const QLocale locale;
    date_->setText(tr("Date:") + QLatin1Char(' ') + locale.toString(now.date(), QLocale::ShortFormat));
    time_->setText(tr("Time:") + QLatin1Char(' ') + now.time().toString(QStringLiteral("HH:mm:ss")));
    QApplication::beep();
}

QString BootResultWindow::farewellText()
{
    return QStringLiteral("Congratulation!\nYour data were analyzed successfully. If you want to run"
                          " this program once again, just quit and restart it.\n Ende gut, alles gut!\n"
                          "Auf Wiedersehen!");
}

void BootResultWindow::goBack()
{
    backToMain();
    if (!hub().store().BootDone)
        return;
    hub().disableOpenDataFile();
    hub().setIntroductionText(farewellText(), kFarewellPointSize);
}

} // namespace kolmar::ui
