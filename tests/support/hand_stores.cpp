// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/hand_stores.h"

#include <string>

namespace kolmar::test {

// Both builders fill a default CohortStore field by field, counting stages from 1, and return it
// by value; a field they don't set keeps what the default constructor gave it.
CohortStore fourStageHandStore()
{
    CohortStore s;
    s.StageCount = 4;
    s.MaxAge = 3;
    const char* names[] = {"", "Egg", "Larv", "Pupa", "Fema", "Male"};
    for (int j = 1; j <= 5; ++j) {
        s.StageName(1, static_cast<std::size_t>(j)) = names[j];
        s.StageAgeRange(static_cast<std::size_t>(j), 1) = 0;
        s.StageAgeRange(static_cast<std::size_t>(j), 2) = 3;
    }
    // Column 5 holds Male in name list 1; list 2 carries the same name at index 4, the m of this
    // store.
    s.StageName(2, 4) = "Male";
    return s;
}

CohortStore stageMeansStore(int m)
{
    CohortStore s;
    s.StageCount = m;
    s.ProjectText = "Predatory mite on spider mites";
    s.ReportPath = "/data/mite_00_Basic_Output.txt";
    for (int j = 1; j <= m; ++j) {
        s.StageName(1, static_cast<std::size_t>(j)) = "St" + std::to_string(j);
        StageStat& d = s.DurStat[static_cast<std::size_t>(j)];
        d.N = 4;
        d.Mean = j + 0.125;
        d.SD = 0.75;
    }
    return s;
}

} // namespace kolmar::test
