// SPDX-License-Identifier: GPL-3.0-or-later
// The chart commands of the main window and the curve chart each draws; the
// one table for the buttons, the focus after a chart and the commands that
// the bootstrap closes while it runs.
#pragma once

#include <optional>

#include "charts/life_table_charts.h"
#include "ui/main/command_state.h"

namespace kolmar::ui {

struct ChartCommand {
    Command command;
    charts::CurveChart chart;
};

inline constexpr ChartCommand kChartCommands[] = {
    {Command::Sxj, charts::CurveChart::Sxj}, {Command::Gxj, charts::CurveChart::Gxj},
    {Command::Dxj, charts::CurveChart::Dxj}, {Command::Cxj, charts::CurveChart::Cxj},
    {Command::Lx, charts::CurveChart::Lx},   {Command::Cx, charts::CurveChart::Cx},
    {Command::LxCx, charts::CurveChart::LxCx}, {Command::Px, charts::CurveChart::Px},
};

// The command whose button draws `chart`; none for the stage net
// consumption rates, which only the click cycle draws.
inline std::optional<Command> commandOfChart(charts::CurveChart chart)
{
    for (const ChartCommand& c : kChartCommands)
        if (c.chart == chart)
            return c.command;
    return std::nullopt;
}

} // namespace kolmar::ui
