// SPDX-License-Identifier: GPL-3.0-or-later
// "Projection…" of the main window: the session says when it is offered and
// reads the answers of its dialog; the projection window runs it.
#include "ui/main/main_window.h"

#include "session/projection_form.h"
#include "ui/app/window_hub.h"
#include "ui/main/projection_dialog.h"
#include "ui/results/projection_window.h"

namespace kolmar::ui {

void MainWindow::offerProjection()
{
    state_.projectionOffered(
        session::projectionOffer(store_, lifeTable_.has_value(), state_.lifeTableSamples()).offered);
}

void MainWindow::projection()
{
    if (!state_.available(Command::Projection) || !lifeTable_)
        return;
    const session::ProjectionOffer offer = session::projectionOffer(store_, true, state_.lifeTableSamples());
    auto* dialog = new ProjectionDialog(store_, offer, this);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    connect(dialog, &QDialog::accepted, this, [this, dialog] {
        const session::ProjectionForm& form = dialog->form();
        auto* w = static_cast<ProjectionWindow*>(hub_.open(WindowId::Projection, this, true));
        w->start(*lifeTable_, fecundityFile_, *form.answers, form.seed, bootThreads_);
    });
    dialog->open();
}

} // namespace kolmar::ui
