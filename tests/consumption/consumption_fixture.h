// SPDX-License-Identifier: GPL-3.0-or-later
// Small cohorts for the life-table tests: a data file text from records, the
// store read from it, and the computations of a Basic Run in their order.
#pragma once

#include <string>

#include "input/read_data_file.h"
#include "consumption/age_stage_matrices.h"
#include "consumption/longevity.h"
#include "consumption/net_consumption.h"
#include "consumption/special_grouping.h"
#include "consumption/stage_statistics.h"

namespace kolmar::test {

// Pre-adult stage names: Egg, Larva, Pupa for m = 4; Nymph for m = 2; S1.. otherwise.
inline std::string preadultName(int m, int j)
{
    if (m == 4)
        return j == 1 ? "Egg" : j == 2 ? "Larva" : "Pupa";
    if (m == 2)
        return "Nymph";
    return "S" + std::to_string(j);
}

struct CohortHeader {
    int m = 4;
    std::string group = "Larva,Pupa";
    std::string femaleCode = "F"; // the code letter on the female stage-name line
};

inline std::string cohortText(const std::string& records, int n, const CohortHeader& h = {})
{
    std::string text = "Life-table test\nKolmar tests\n2026-01-01\n" + std::to_string(n) + "\n3," +
                       std::to_string(h.m) + "\n";
    const std::pair<std::string, std::string> types[] = {{h.femaleCode, "Female"}, {"M", "Male"}, {"N", "Adult"}};
    for (const auto& [code, adult] : types) {
        text += code;
        for (int j = 1; j < h.m; ++j)
            text += "," + preadultName(h.m, j);
        text += "," + adult + "\n";
    }
    return text + h.group + "\n" + records;
}

inline CohortStore readCohort(const std::string& text, double timeUnit = 1)
{
    CohortStore s;
    s.TimeUnit = timeUnit;
    readDataText(s, text);
    return s;
}

// The computations of a Basic Run, in its order (the reports left out).
inline void computeAll(CohortStore& s)
{
    life01(s);
    life02(s);
    life10(s);
    life03(s);
    life04(s);
    life05(s);
    CalStageDailyConsump(s);
}

inline CohortStore computed(const std::string& text, double timeUnit = 1)
{
    CohortStore s = readCohort(text, timeUnit);
    computeAll(s);
    return s;
}

} // namespace kolmar::test
