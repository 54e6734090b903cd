// SPDX-License-Identifier: GPL-3.0-or-later
// "Projection…" of the main window: the session says when it is offered and
// reads the answers of its dialog; the projection window runs it.
#include "ui/main/main_window.h"

#include "session/projection_form.h"
#include "ui/app/window_hub.h"
#include "ui/main/bootstrap_job.h"
#include "ui/main/projection_dialog.h"
#include "ui/results/projection_window.h"

namespace kolmar::ui {

void MainWindow::projection()
{
    if (!state_.available(Command::Projection) || !session_.lifeTable())
        return;
    const session::ProjectionOffer offer = session::projectionOffer(store_, session_.steps());
    auto* dialog = new ProjectionDialog(store_, offer, this);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    connect(dialog, &QDialog::accepted, this, [this, dialog] {
        const CohortLifeTable* cohort = session_.lifeTable();
        if (!cohort)
            return;
        const session::ProjectionForm& form = dialog->form();
        auto* w = static_cast<ProjectionWindow*>(hub_.open(WindowId::Projection, this, true));
        w->start(cohort->table, cohort->eggs, *form.answers, form.seed, job_->threads());
    });
    dialog->open();
}

} // namespace kolmar::ui
