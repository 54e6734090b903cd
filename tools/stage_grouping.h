// SPDX-License-Identifier: GPL-3.0-or-later
// Stage grouping: the pre-adult stages s..e (1 <= s < e < m) of the cohort in
// memory merged into one stage, written as a new raw data file with
// n = m + s - e stages. Per individual, with d(j) its stage durations:
//   G(j) = d(j) for j < s,  G(s) = d(s) + ... + d(e),  G(s+q) = d(e+q);
// an N individual that died in stage k of the group has G(s) = -(d(s) + ... +
// |d(k)|) and its record ends there. The merged stage's consumption list is the
// concatenation of its members' lists, each padded with 0 to one value per time
// unit, so every list of the new file has exactly one value per time unit,
// then -1. Consumption at every age, and so C0, stays as it was.
#pragma once

#include <optional>
#include <string>

#include "input/dialogs.h"
#include "store/cohort_store.h"

namespace kolmar {

// Which stages to merge, and the name of the merged stage.
struct StageGroupingOptions {
    int start = 0, end = 0; // 1 <= start < end < m
    std::string name;       // an acceptable group name
};

// Groups the stages of the cohort in memory as the options say, writes the
// new data file, shows "Completed and congratulation!" through dialogs and
// returns the path written. Throws std::invalid_argument for options out of
// their bounds.
std::string groupStages(CohortStore& s, const StageGroupingOptions& options, Dialogs& dialogs);

// The command "Group": asks whether to group and which stages under which
// name (each again until it is acceptable), then groups. Returns the path
// written, nothing when the user declined.
std::optional<std::string> cmdGroup_Click(CohortStore& s, Dialogs& dialogs);

// Builds the grouped stage names, durations (GroupedDuration) and lists
// (GroupedConsumption) from GroupStart, GroupEnd and GroupName, and writes
// groupedFilePath(s).
void GroupingStages(CohortStore& s);
// The new consumption lists of individual i, of sex code F or M ...
void GroupingStagesConsumeFandM(CohortStore& s, int i);
// ... and of sex code N, up to its stage of death.
void GroupingStagesConsumeNtypeNew(CohortStore& s, int i);

// The answers of the boxes: the typed stage number rounded to an integer (a
// tie to the even one; no number counts 0) when it lies within the bounds
// (1 <= start < m, start < end < m), nothing otherwise.
std::optional<int> groupStartAnswer(const std::optional<std::string>& typed, int m);
std::optional<int> groupEndAnswer(const std::optional<std::string>& typed, int groupStart, int m);
// A grouped stage name the new file can hold: not blank, and without a comma,
// a double quote or a line break.
bool acceptableGroupName(const std::string& name);

// The prompt of the first question: the stage list of the master names.
std::string groupingQuestion(const CohortStore& s);
std::string groupedFilePath(const CohortStore& s);

} // namespace kolmar
