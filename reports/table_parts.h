// SPDX-License-Identifier: GPL-3.0-or-later
// What the tables of individuals (stage durations, stage consumption) share:
// the split of a wide table into parts that fit the page, whether the cohort
// holds an individual of a given sex code, and the closing lines under them.
#pragma once

#include <vector>

#include "store/cohort_store.h"
#include "store/print_layout.h"

namespace kolmar {

// Columns first..last (numbered from 1) of one part of a table.
struct TablePart {
    int first, last;
};

// A table of up to 11 columns is one part; a wider one is cut in two halves.
inline std::vector<TablePart> tableParts(int columns)
{
    if (columns <= 11)
        return {{1, columns}};
    return {{1, columns / 2}, {columns / 2 + 1, columns}};
}

// Whether some individual of the cohort has the sex code.
inline bool anyOfSex(const CohortStore& s, const char* code)
{
    for (int i = 1; i <= s.CohortSize; ++i)
        if (s.SexCode[i] == code)
            return true;
    return false;
}

// A closing line under a table: the text, then the value, or the mark of a
// value that does not exist.
inline void closingLine(Printer& p, const char* text, bool exists, double v)
{
    p.tab(5).text(text);
    if (exists)
        p.num(v);
    else
        p.missing();
    p.endl();
}

} // namespace kolmar
