// SPDX-License-Identifier: GPL-3.0-or-later
// The header of a raw data file as the tools write it: project, user and date
// lines, cohort size, number of sex types and stages, one stage-name line per
// sex type and the special-grouping line.
#pragma once

#include <string>

#include "store/print_layout.h"
#include "store/cohort_store.h"

namespace kolmar {

// Writes the header lines: the project line as given, then user, date, cohort
// size and sex types from s, the stage names (t, 1..stageCount) of each type
// and the special-grouping line.
void writeDataFileHeader(Printer& p, const CohortStore& s, const std::string& projectLine, int stageCount,
                         const Grid<std::string>& stageNames, const std::string& specialFirst,
                         const std::string& specialLast);

// A stage name as an item of a stage-name line: unquoted, unless it holds a
// comma (only a quoted item can), which the reader would take for two names,
// is empty (an empty last item of a line opens no item) or has blanks around
// it (the reader drops them).
std::string stageNameItem(const std::string& name);

// A text line of the header: a one-field comma record, written unquoted when
// the text holds a double quote (a quoted item ends at its second quote).
std::string headerTextItem(const std::string& text);

} // namespace kolmar
