// SPDX-License-Identifier: GPL-3.0-or-later
// The list of output files shown after an analysis: the graphic data files of
// the Basic Run and the bootstrap, each named by the part of its name after
// the data file's base name. Some entries are families of files that share
// the beginning of their names (one file per stage or sex type); they are
// shown with their common beginning followed by dots.
#pragma once

#include <string>
#include <vector>

namespace kolmar::ui {

struct ListedOutputFile {
    std::string label;  // the text before the box
    std::string suffix; // the file's name after OutputBase; for a family its common beginning
    bool family = false;

    // The text of the box: OutputBase and the name, a family's ending in "....txt".
    std::string shownName(const std::string& outputBase) const;
};

// The fourteen files of the list, in their order.
const std::vector<ListedOutputFile>& listedOutputFiles();

// The files of the life table from the fecundity file (step 3b): its
// report, its comma files, its files no. 10 and 10A and the report of step
// 3a on its file 10A. The window lists them once the life table is written.
const std::vector<ListedOutputFile>& lifeTableOutputFiles();

// What opening an entry shows: the file when it exists; for a family, the
// folder of the output files when at least one member exists. Empty when
// there is nothing to open yet.
std::string openTarget(const ListedOutputFile& entry, const std::string& outputBase);

// The members of a family (or the file itself) that exist, sorted by name.
std::vector<std::string> existingFiles(const ListedOutputFile& entry, const std::string& outputBase);

} // namespace kolmar::ui
