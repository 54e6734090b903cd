// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/data_file_header.h"

namespace kolmar {

std::string stageNameItem(const std::string& name) { return textItem(name); }

std::string headerTextItem(const std::string& text) { return quotedItem(text); }

void writeDataFileHeader(Printer& p, const CohortStore& s, const std::string& projectLine, int stageCount,
                         const Grid<std::string>& stageNames, const std::string& specialFirst,
                         const std::string& specialLast)
{
    p.line(headerTextItem(projectLine));
    p.line(headerTextItem(s.UserText));
    p.line(headerTextItem(s.DateText));
    p.record({s.CohortSize});
    p.record({s.TypeCount, stageCount});
    for (int t = 1; t <= s.TypeCount; ++t) {
        p.text(stageNameItem(s.TypeCode[t]));
        for (int j = 1; j <= stageCount; ++j)
            p.text(",").text(stageNameItem(stageNames(t, j)));
        p.endl();
    }
    p.text(stageNameItem(specialFirst)).text(",").text(stageNameItem(specialLast)).endl();
}

} // namespace kolmar
