// SPDX-License-Identifier: GPL-3.0-or-later
#include "reports/stage_names.h"

#include "store/print_layout.h"

namespace kolmar {

std::vector<std::string> fullStageNames(const CohortStore& s)
{
    const int m = s.StageCount;
    std::vector<std::string> names;
    for (int j = 1; j < m; ++j) {
        const std::string& full = s.StageFullName(1, j);
        names.push_back(full.empty() ? s.StageName(1, j) : full);
    }
    names.emplace_back("Female");
    names.emplace_back("Male");
    std::vector<std::string> out = names;
    for (std::size_t a = 0; a < names.size(); ++a)
        for (std::size_t b = 0; b < names.size(); ++b)
            if (a != b && names[a] == names[b]) {
                out[a] = names[a] + " (" + plainForm(static_cast<double>(a + 1)) + ")";
                break;
            }
    return out;
}

} // namespace kolmar
