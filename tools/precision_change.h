// SPDX-License-Identifier: GPL-3.0-or-later
// Precision change: a copy of a raw data file with every consumption value
// c(i,x) multiplied by Multiplier (0.01 turns milligrams into grams); stage
// durations, sex codes and the closing -1 of each list stay. C0 and every
// consumption total are multiplied by Multiplier when the copy is analysed.
#pragma once

#include <optional>
#include <string>

#include "input/dialogs.h"
#include "store/cohort_store.h"

namespace kolmar {

struct PrecisionChangeOptions {
    std::string dataFile; // empty: nothing is written
    double multiplier = 0.01;
};

// Writes the copy of the data file with the multiplier and shows "Completed
// and congratulation!" through dialogs. The file is read into a store of its
// own; the session's store is touched only by its flow record. Returns the
// path written, nothing without a data file. Throws std::invalid_argument
// when the multiplier is not greater than 0 or some product is not finite.
std::optional<std::string> changePrecision(CohortStore& session, const PrecisionChangeOptions& options,
                                           Dialogs& dialogs);

// The command "0.01": asks for a data file and, once it is read, the
// multiplier (again until it can be used), then writes the copy. Nothing
// when the file dialog was cancelled.
std::optional<std::string> WriteDataFileofDiffDecimals(CohortStore& session, Dialogs& dialogs);

// The multiplier typed into the box: a number greater than 0; nothing for 0,
// a negative number, text that does not begin with a number, or Cancel.
std::optional<double> multiplierAnswer(const std::optional<std::string>& typed);
// Whether every product of the cohort's values with the multiplier is finite.
bool multiplierFits(const CohortStore& s, double multiplier);

// OutputBase & "_" & Multiplier in Str form & ".txt" ("_ .01.txt").
std::string precisionFilePath(const CohortStore& s);
// Writes the copy of the cohort in s with s.Multiplier.
void writePrecisionChangedFile(const CohortStore& s);

} // namespace kolmar
