// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/main/command_state.h"

#include "ui/main/chart_commands.h"

namespace kolmar::ui {

CommandState::CommandState(const session::StepState& steps) : steps_(&steps)
{
    visible_.fill(true);
    for (Command c : {Command::OpenDataFile, Command::OneTtoXt, Command::PairedTest, Command::Compare,
                      Command::DataFormat, Command::Note,
                      Command::Sxj, Command::Gxj, Command::Dxj, Command::Cxj, Command::Lx, Command::Cx, Command::LxCx,
                      Command::ChangePrecision, Command::References, Command::Manual, Command::About,
                      Command::Print, Command::Quit,
                      Command::QpBox, Command::PcBox})
        set(c, true);
    visible_[static_cast<int>(Command::Projection)] = false;
}

void CommandState::dataFileOpened()
{
    set(Command::BasicRun, true);
    set(Command::OpenDataFile, false);
}

void CommandState::basicRunCompleted(bool computed)
{
    if (computed) {
        for (Command c : {Command::LargeGraph, Command::Means, Command::Results, Command::OutputFiles, Command::Bootstrap})
            set(c, true);
        visible_[static_cast<int>(Command::Bootstrap)] = true;
    }
    set(Command::OpenDataFile, false);
    set(Command::Step3, true);
    set(Command::Step3a, true);
    set(Command::LifeTable, true);
    set(Command::Group, true);
}

void CommandState::finitePredationRateDone()
{
    set(Command::Px, true);
    showProjection();
}

void CommandState::lifeTableDone()
{
    if (steps_->pxOpen())
        set(Command::Px, true);
    showProjection();
}

void CommandState::showProjection()
{
    const bool offered = steps_->projectionOffered();
    set(Command::Projection, offered);
    visible_[static_cast<int>(Command::Projection)] = offered;
}

void CommandState::bootstrapFile11Chosen()
{
    set(Command::OpenDataFile, false);
    set(Command::QpBox, true);
    set(Command::PcBox, true);
}

void CommandState::bootstrapOwnSamples()
{
    set(Command::QpBox, false);
}

void CommandState::bootstrapAnswered()
{
    set(Command::Step3, false);
    set(Command::Step3a, false);
    set(Command::LifeTable, false);
    set(Command::BasicRun, false);
}

void CommandState::bootstrapReplicatesStarted()
{
    for (const ChartCommand& c : kChartCommands)
        set(c.command, false);
}

void CommandState::bootstrapFilesWritten()
{
    set(Command::LargeGraph, false);
    set(Command::Bootstrap, false);
}

void CommandState::bootstrapEnded(bool completed, bool finalMessage)
{
    if (!completed) {
        for (const ChartCommand& c : kChartCommands)
            set(c.command, c.command != Command::Px || steps_->pxOpen());
    }
    if (finalMessage)
        set(Command::BootResults, true);
    showProjection();
    busy_ = false;
}

void CommandState::bootResultsClosed()
{
    set(Command::OpenDataFile, false);
}

} // namespace kolmar::ui
