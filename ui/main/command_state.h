// SPDX-License-Identifier: GPL-3.0-or-later
// Which commands of the main window are available, step by step: at start
// "Open data file", "1 t to x t", the windows of fixed text, the manual; after step 1
// "Basic Run"; after the Basic Run steps 3 and 3a, the life table from a
// fecundity file, the bootstrap, "Group", the large graph and the result
// windows; after step 3 or 3a or the life table "P(x)"; after the bootstrap
// its result window. Which samples the bootstrap takes, whether P(x) stays
// open and whether "Projection…" is offered (after the life table, until
// step 3 or 3a) the session's steps decide (session/step_state.h): the
// state reads them. Plain C++, so the order can be tested without a window.
#pragma once

#include <array>

#include "session/step_state.h"

namespace kolmar::ui {

enum class Command {
    OpenDataFile, OneTtoXt, BasicRun, Step3, Step3a, Bootstrap, PairedTest, Compare,
    DataFormat, Note, BootResults,
    Sxj, Gxj, Dxj, Cxj, Lx, Cx, LxCx, Px,
    Means, LargeGraph, Results, Group, ChangePrecision, OutputFiles, References, Manual, About, Print, Quit,
    QpBox, PcBox, LifeTable, Projection,
    Count
};

class CommandState {
public:
    // The state at start, over the steps of the session.
    explicit CommandState(const session::StepState& steps);

    bool enabled(Command c) const { return enabled_[static_cast<int>(c)]; }
    bool visible(Command c) const { return visible_[static_cast<int>(c)]; }

    // Step 1 chose and checked a data file and opened the main report.
    void dataFileOpened();
    // The Basic Run completed; `computed` on its first click.
    void basicRunCompleted(bool computed);
    // Step 3 or 3a read the companion file: "Projection…" goes until the
    // life table runs again.
    void finitePredationRateDone();
    // The life table was computed from a fecundity file (P(x) opens when
    // step 3a ran on its own file 10A); "Projection…" shows and opens as the
    // session's steps offer it (before, it is not shown at all).
    void lifeTableDone();
    // The bootstrap will draw the life table's and the consumption's samples
    // itself, as the session's steps decide.
    bool lifeTableSamples() const { return steps_->bootstrapSamples() == session::BootSamples::LifeTable; }
    // The bootstrap's file no. 11 was chosen (same samples).
    void bootstrapFile11Chosen();
    // The bootstrap's own samples: the Qp box is disabled.
    void bootstrapOwnSamples();
    // The bootstrap's questions are answered: steps 3, 3a and the Basic Run
    // are closed.
    void bootstrapAnswered();
    // The replicates start: the chart commands are closed while the
    // frequency chart takes the curve chart's place.
    void bootstrapReplicatesStarted();
    // Every replicate is done and the bootstrap files are written: the
    // bootstrap and the large graph close.
    void bootstrapFilesWritten();
    // The bootstrap command ended. `completed`: its files are written, and
    // the chart commands stay closed (the frequency chart stands in the
    // curve chart's place); otherwise (cancelled, a question cancelled, file
    // no. 11 rejected or not chosen, an error) the chart commands open again.
    // `finalMessage`: its closing message was shown, "Boot. results" opens.
    void bootstrapEnded(bool completed, bool finalMessage);
    // "Go back to mainform" of the bootstrap result window.
    void bootResultsClosed();
    // A long command runs: every command waits until it ends.
    void setBusy(bool busy) { busy_ = busy; }
    bool busy() const { return busy_; }
    // What a button shows: enabled, and no long command running (the
    // windows of fixed texts, printing and quitting stay available).
    bool available(Command c) const
    {
        if (!enabled(c))
            return false;
        if (!busy_)
            return true;
        switch (c) {
        case Command::DataFormat:
        case Command::Note:
        case Command::References:
        case Command::Manual:
        case Command::About:
        case Command::PairedTest:
        case Command::Print:
        case Command::Quit:
            return true;
        default:
            return false;
        }
    }

private:
    void set(Command c, bool on) { enabled_[static_cast<int>(c)] = on; }
    // "Projection…" as the session's steps offer it.
    void showProjection();

    std::array<bool, static_cast<int>(Command::Count)> enabled_{};
    std::array<bool, static_cast<int>(Command::Count)> visible_{};
    const session::StepState* steps_;
    bool busy_ = false;
};

} // namespace kolmar::ui
