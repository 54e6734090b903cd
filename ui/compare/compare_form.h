// SPDX-License-Identifier: GPL-3.0-or-later
// The form of the comparison of treatments, without its window: the texts
// the user typed (one row per treatment: its data file, and optionally its
// life table's file no. 11 and file 10A, or its fecundity file; B, the seed, the time unit and the
// beginning of the output names) turned into the options of a comparison or
// into the message that says what to mend, and a finished comparison turned
// into the rows of the letters table and of the pairs table.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "session/views.h"

namespace kolmar::ui {

struct CompareFormRow {
    std::string dataFile, file11, sasd10a; // the last two may be empty
};

struct CompareForm {
    std::vector<CompareFormRow> rows;
    std::vector<std::string> fecundity; // none, or one per row (empty texts: none); not with files no. 11 / 10A
    std::string replicates = std::to_string(kDefaultBootCount); // empty: the B of the files no. 11
    std::string seed;                  // empty: from the clock
    std::string timeUnit = "1";
    std::string outBase;               // empty: the default
    int threads = 0;                   // 0: one per core
};

// The options, or (options empty) the message for the user.
struct CompareFormCheck {
    std::optional<CompareOptions> options;
    std::string message;
};

CompareFormCheck compareOptionsFromForm(const CompareForm& form);

// The beginning of the output names when none is typed; empty while the form
// has no data file.
std::string defaultOutBase(const CompareForm& form);

using TableRows = std::vector<std::vector<std::string>>;

inline const std::vector<std::string> kLetterColumns = {"Parameter", "Treatment", "Estimate", "SE", "Letters"};
inline const std::vector<std::string> kPairColumns = {"Parameter", "Treatment A", "Treatment B", "Estimate A",
                                                      "Estimate B", "Difference", "Mean of D", "SE of D",
                                                      "Lower 95%", "Upper 95%", "p", "Significant"};

// Parameter, treatment, estimate, SE and letters, per parameter and treatment.
TableRows letterRows(const CompareResult& result);
// One row per pair of treatments and parameter, in the columns above.
TableRows pairRows(const CompareResult& result);

// A value of the tables: six significant digits; "-" where it does not exist.
std::string tableNumber(double value);

} // namespace kolmar::ui
