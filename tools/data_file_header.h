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

// A stage name as an item of a stage-name line: bare, unless it would not
// read back as itself (store/print_layout.h's textItem).
std::string stageNameItem(const std::string& name);

// A text line of the header: the text quoted, its quotes written twice
// (quotedItem), so that it reads back as itself.
std::string headerTextItem(const std::string& text);

} // namespace kolmar
