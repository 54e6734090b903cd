// SPDX-License-Identifier: GPL-3.0-or-later
// The charts of a projection, drawn into a chart model, by the day t·u:
//   stages       log10 N_j(t) of every stage column j = 1..m+1 (a gap where
//                N_j(t) = 0), the population of each stage on a log scale
//   population   N(t), after the bootstrap over its 2.5%, 50% and 97.5%
//                percentiles (drawn first, N(t) the last series)
//   consumption  C(t) per time unit, with its percentiles likewise
//   cumulative   the cumulative consumption Σ_{s<=t} C(s), likewise
//   stagesLinear N_j(t) of every stage column on a linear scale
// the area between the 2.5% and 97.5% percentiles shaded as the 95% band;
// and the images of the three written next to the outputs as OutputBase,
// kChartBegin, "projection_stages" ("projection_N", "projection_C") and
// the format's suffix. The values are the projection's; nothing is computed
// here but the logarithm.
#pragma once

#include <string>
#include <vector>

#include "charts/chart_export.h"
#include "charts/chart_model.h"
#include "session/projection.h"
#include "store/cohort_store.h"

namespace kolmar::charts {

enum class ProjectionChart { Stages, Population, Consumption, Cumulative, StagesLinear };

void drawProjectionChart(ChartModel& model, const ProjectionReport& r, const std::vector<std::string>& stageNames,
                         ProjectionChart which);

// The three images; the paths written (an OutputError when one cannot be).
std::vector<std::string> writeProjectionChartImages(const CohortStore& s, const ProjectionReport& r,
                                                    ImageFormat format);

} // namespace kolmar::charts
