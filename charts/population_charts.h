// SPDX-License-Identifier: GPL-3.0-or-later
// The charts of the two-sex life table from the eggs, drawn into a chart
// model: l(x), m(x) and l(x)m(x) by age in one chart, and e(x,j) and v(x,j)
// by age and stage (series j = 1..m+1, a gap where no individual is in
// (x, j)). The values are the life table's (population/life_table_views.h);
// nothing is computed here.
#pragma once

#include "charts/chart_model.h"
#include "session/views.h"
#include "store/cohort_store.h"

namespace kolmar::charts {

enum class PopulationChart { LxMx, Exj, Vxj };

// Draws the chart and makes it visible; v(x,j) of a table without eggs has
// no series.
void drawPopulationChart(ChartModel& model, const CohortStore& s, const LifeTable& t, PopulationChart which);

} // namespace kolmar::charts
