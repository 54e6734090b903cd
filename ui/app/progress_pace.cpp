// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/app/progress_pace.h"

#include <utility>

namespace kolmar::ui {

bool ProgressPace::offer(const BootstrapProgress& progress, double now)
{
    const bool last = progress.done >= progress.total;
    if (!lastShown_ || last || now - *lastShown_ >= interval_) {
        lastShown_ = now;
        held_.reset();
        return true;
    }
    held_ = progress;
    return false;
}

std::optional<BootstrapProgress> ProgressPace::takeHeld()
{
    return std::exchange(held_, std::nullopt);
}

} // namespace kolmar::ui
