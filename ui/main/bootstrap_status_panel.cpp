// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/main/bootstrap_status_panel.h"

#include <QLabel>
#include <QProgressBar>
#include <QPushButton>

#include "session/session.h"

namespace kolmar::ui {

namespace {

QString q(const std::string& s)
{
    return QString::fromStdString(s);
}

} // namespace

BootstrapStatusPanel::BootstrapStatusPanel(QObject* parent) : QObject(parent)
{
    message_ = new QLabel(QStringLiteral("Bootstrap is running. Please wait!"));
    message_->setObjectName(QStringLiteral("lblBootMSG"));
    message_->setAlignment(Qt::AlignCenter);
    QFont bf = message_->font();
    bf.setPointSize(16);
    bf.setBold(true);
    message_->setFont(bf);
    progress_ = new QProgressBar;
    progress_->setObjectName(QStringLiteral("bootProgress"));
    progress_->hide();
    cancel_ = new QPushButton(QStringLiteral("Cancel"));
    cancel_->setObjectName(QStringLiteral("cmdCancelBootstrap"));
    cancel_->setToolTip(QStringLiteral("Stop the bootstrap; no bootstrap file is written"));
    cancel_->hide();
    begin_ = new QLabel;
    begin_->setObjectName(QStringLiteral("lblBootBegin"));
    begin_->hide();
    end_ = new QLabel;
    end_->setObjectName(QStringLiteral("lblBootEnd"));
    end_->hide();
    connect(cancel_, &QPushButton::clicked, this, &BootstrapStatusPanel::cancelClicked);
}

void BootstrapStatusPanel::showStarted(int B, bool sameSamples)
{
    yellow_ = true;
    done_ = 0;
    total_ = B;
    const QString samples = sameSamples ? QStringLiteral("the life table's samples (file no. 11)")
                                        : QStringLiteral("own samples, drawn from the cohort");
    begin_->setToolTip(QStringLiteral("Bootstrap of %1. The time and the replicates done so far; the colour "
                                      "changes between yellow and green at every 1000 replicates while the "
                                      "bootstrap runs.")
                           .arg(samples));
    progress_->setToolTip(QStringLiteral("Replicates done of B = %1, of %2").arg(B).arg(samples));
    message_->setText(QStringLiteral("Bootstrap is running.  Please wait!"));
    message_->setStyleSheet(QStringLiteral("color: red; background: white"));
    begin_->setText(QStringLiteral("Bootstrap begins at:\n") + q(generalDateTime()));
    begin_->setStyleSheet(QStringLiteral("background: yellow"));
    begin_->show();
    end_->hide();
    progress_->setRange(0, B);
    progress_->setValue(0);
    progress_->show();
    cancel_->show();
    cancel_->setEnabled(true);
}

void BootstrapStatusPanel::showProgress(const BootstrapProgress& p)
{
    progress_->setValue(p.done);
    done_ = p.done;
    const double estimate = p.elapsedSeconds + p.secondsLeft;
    message_->setText(q(progressLabel(p.total, p.done, estimate)));
    yellow_ = !yellow_;
    begin_->setText(q(generalDateTime()) + QStringLiteral("\nB =") + QString::number(p.done));
    begin_->setStyleSheet(yellow_ ? QStringLiteral("background: yellow") : QStringLiteral("background: lime"));
    message_->setStyleSheet(yellow_ ? QStringLiteral("color: red; background: white")
                                    : QStringLiteral("color: blue; background: white"));
}

void BootstrapStatusPanel::showCancelling()
{
    cancel_->setEnabled(false);
}

void BootstrapStatusPanel::showFilesWritten()
{
    showEnded();
    end_->setText(QStringLiteral("Bootstrap ended at:\n") + q(generalDateTime()));
    end_->show();
}

void BootstrapStatusPanel::showEnded()
{
    progress_->hide();
    cancel_->hide();
}

void BootstrapStatusPanel::showCancelled()
{
    showEnded();
    begin_->setText(QStringLiteral("Bootstrap cancelled at:\n") + q(generalDateTime()) +
                    QStringLiteral(" (B =%1 of %2; no bootstrap file written)").arg(done_).arg(total_));
    begin_->setStyleSheet(QStringLiteral("background: #e0e0e0"));
    begin_->setToolTip(QStringLiteral("The bootstrap was cancelled: no bootstrap file was written."));
    end_->hide();
}

} // namespace kolmar::ui
