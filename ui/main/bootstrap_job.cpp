// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/main/bootstrap_job.h"

#include "charts/chart_widget.h"
#include "charts/life_table_charts.h"
#include "store/errors.h"
#include "ui/app/bootstrap_runner.h"
#include "ui/main/bootstrap_status_panel.h"
#include "ui/main/graph_frame.h"
#include "ui/main/headline_panel.h"

namespace kolmar::ui {

BootstrapJob::BootstrapJob(CohortStore& store, Dialogs& dialogs, CommandState& state, View view, QObject* parent)
    : QObject(parent), store_(store), dialogs_(dialogs), state_(state), view_(view)
{
    runner_ = new BootstrapRunner(dialogs_, this);
    connect(runner_, &BootstrapRunner::started, this, &BootstrapJob::started);
    connect(runner_, &BootstrapRunner::progress, this, &BootstrapJob::progress);
    connect(runner_, &BootstrapRunner::filesWritten, this, &BootstrapJob::filesWritten);
    connect(runner_, &BootstrapRunner::ended, this, &BootstrapJob::finished);
}

void BootstrapJob::start(Work work)
{
    end_ = End{};
    runner_->start(
        [this, work = std::move(work)](Dialogs& dialogs, const BootstrapControl& control) {
            try {
                end_.outcome = work(dialogs, control);
            } catch (const ProgramEnds& e) {
                end_.programEnds = true;
                end_.title = e.title();
                end_.text = e.text();
                end_.where = e.where();
            }
        },
        threads_, seed_);
}

void BootstrapJob::endWithout(BootstrapOutcome outcome)
{
    end_ = End{};
    end_.outcome = outcome;
    finished();
}

void BootstrapJob::started(const BootstrapStart& start)
{
    // The questions are answered: the steps before close, the display of
    // the run opens.
    state_.bootstrapAnswered();
    state_.bootstrapReplicatesStarted();
    if (start.sameSamples) {
        state_.bootstrapFile11Chosen();
        view_.headline.set(Headline::Qp, QString::fromStdString(start.qpText));
        view_.headline.set(Headline::Pc, QString::fromStdString(start.pcText));
    } else {
        state_.bootstrapOwnSamples();
    }
    emit stateChanged();
    // The message first: the bar and Cancel then lay out the message's page,
    // not the curve chart that it hides.
    view_.graph.showPage(GraphPage::BootstrapMessage);
    view_.status.showStarted(start.B, start.sameSamples);
}

void BootstrapJob::progress(const BootstrapProgress& p)
{
    view_.status.showProgress(p);
    emit progressShown();
}

void BootstrapJob::filesWritten()
{
    view_.status.showFilesWritten();
    // The page first: the chart is then built at the size it is shown at,
    // and laid out once.
    view_.graph.showPage(GraphPage::FrequencyChart);
    charts::drawFrequencyChart(frequencyModel_, store_);
    frequencyModel_.visible = true;
    view_.graph.frequencyChart()->setFileNameBase(store_.OutputBase);
    view_.graph.frequencyChart()->render(frequencyModel_);
    state_.bootstrapFilesWritten();
    emit stateChanged();
}

void BootstrapJob::finished()
{
    const End end = std::move(end_);
    end_ = End{};
    const bool completed = end.outcome == BootstrapOutcome::Completed;
    if (end.outcome == BootstrapOutcome::Cancelled)
        view_.status.showCancelled();
    else
        view_.status.showEnded();
    // A run that wrote nothing leaves the window as it was before it.
    if (!completed && view_.graph.page() == GraphPage::BootstrapMessage && view_.curveModel.visible)
        view_.graph.showPage(GraphPage::CurveChart);
    state_.bootstrapEnded(completed, completed || end.outcome == BootstrapOutcome::NoFile11);
    emit stateChanged();
    if (end.programEnds)
        emit programEnds(end.title, end.text, end.where);
    else if (!runner_->failure().empty() && !runner_->ending())
        dialogs_.messageBox(runner_->failure(), Buttons::OK, "Bootstrap");
    emit ended();
}

void BootstrapJob::cancel()
{
    if (runner_->running()) {
        runner_->cancel();
        view_.status.showCancelling();
    }
}

bool BootstrapJob::running() const
{
    return runner_->running();
}

void BootstrapJob::wait()
{
    runner_->wait();
}

void BootstrapJob::finish()
{
    runner_->finish();
}

} // namespace kolmar::ui
