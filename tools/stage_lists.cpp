// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/stage_lists.h"

#include <cmath>

namespace kolmar {

std::vector<double> stageValues(const CohortStore& s, int i, int j)
{
    const auto d = static_cast<std::size_t>(std::fabs(s.StageDuration(i, j)));
    std::vector<double> values;
    for (double v : s.rawConsumption(i, j)) {
        if (v == -1 || values.size() == d)
            break;
        values.push_back(v);
    }
    return values;
}

std::vector<double> paddedStageList(const CohortStore& s, int i, int j)
{
    std::vector<double> values = stageValues(s, i, j);
    values.resize(static_cast<std::size_t>(std::fabs(s.StageDuration(i, j))), 0.0);
    return values;
}

int lastStageEntered(const CohortStore& s, int i)
{
    const int m = s.StageCount;
    for (int j = 1; j < m; ++j)
        if (s.StageDuration(i, j) <= 0)
            return j;
    return m;
}

} // namespace kolmar
