// SPDX-License-Identifier: GPL-3.0-or-later
// How often a window shows the progress of a running bootstrap. The engine
// reports at least every 1000 replicates, which on a fast machine is every
// few milliseconds; each report shown repaints the progress bar and the
// labels on the window thread, whose time comes out of the cores the
// replicates run on. So a report is shown at once when it is the first or
// the last of the run, or when the interval has passed since the one shown
// before; otherwise it is held, and a later report takes its place. What is
// still held when the run reaches its next moment (files written, the end)
// is shown before that moment. Plain C++, used on the thread that reports.
#pragma once

#include <optional>

#include "session/views.h"

namespace kolmar::ui {

class ProgressPace {
public:
    // Seconds between two reports shown: ten a second.
    static constexpr double kInterval = 0.1;

    explicit ProgressPace(double interval = kInterval) : interval_(interval) {}

    // A report at `now` (seconds on a steady clock): true when it is shown
    // now, false when it is held.
    bool offer(const BootstrapProgress& progress, double now);
    // The report held, if any; it is no longer held.
    std::optional<BootstrapProgress> takeHeld();

private:
    double interval_;
    std::optional<double> lastShown_;
    std::optional<BootstrapProgress> held_;
};

} // namespace kolmar::ui
