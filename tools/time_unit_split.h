// SPDX-License-Identifier: GPL-3.0-or-later
// Time-unit split: a copy of a raw data file recorded every F = 2, 4 or 5
// days, in units of one day. Every stage duration d(i,j) becomes F·d(i,j);
// every daily value v becomes F values v/F. Each individual's stage and total
// consumption stays; its longevity in time units is multiplied by F.
#pragma once

#include <optional>
#include <string>

#include "input/dialogs.h"
#include "store/cohort_store.h"

namespace kolmar {

struct TimeUnitSplitOptions {
    std::string dataFile; // empty: nothing is written
    int factor = 2;       // days per original time unit: 2, 4 or 5
};

// Writes the split copy of the data file and shows "Data file ready!"
// through dialogs. The file is read into a store of its own; the session's
// store is touched only by its flow record. Returns the path written, nothing
// without a data file. Throws std::invalid_argument, with the reason, for a
// factor other than 2, 4 or 5 or one that would make some life outlast the
// tables (see splitRefusal).
std::optional<std::string> splitTimeUnit(CohortStore& session, const TimeUnitSplitOptions& options,
                                         Dialogs& dialogs);

// The command "1 t to x t": splits the data file chosen in step 1
// (session.DataFilePath), read into a store of its own. Returns the path
// written; nothing when the user answered No or no data file was chosen yet.
// The factor is asked once the file is read, again until it can be used;
// after a refusal Cancel ends the command.
std::optional<std::string> cmd1TtoXt_Click(CohortStore& session, Dialogs& dialogs);

// The factor typed into the box, rounded to an integer (a tie to the even
// one): 2, 4 or 5; nothing for any other answer.
std::optional<int> splitFactorAnswer(const std::optional<std::string>& typed);

// Why the cohort in own cannot be split by factor: some life would reach
// beyond the last age the tables hold. Nothing when it can.
std::optional<std::string> splitRefusal(const CohortStore& own, int factor);

// OutputBase & "_0K_" & F & "-time unit KOLMAR data.txt".
std::string splitFilePath(const CohortStore& s);
// Writes the split copy of the cohort in s with s.SplitFactor.
void writeSplitFile(const CohortStore& s);

} // namespace kolmar
