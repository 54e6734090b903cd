// SPDX-License-Identifier: GPL-3.0-or-later
// The fecundity file: the eggs each female of a cohort laid on each time unit
// of her adult stage, in the item syntax of the raw data file. Line 1 is a
// free title; then, in any order, one record per female (sex code F) of the
// data file:
//   serial, E(0), E(1), ..., E(d-1), -1
// where d is her adult duration in the data file and E(k) the eggs of her
// k-th adult time unit (from emergence, at age A + k with A the sum of her
// pre-adult durations); a lone -1 after the serial number means she laid
// nothing. Every female appears exactly once; males and N individuals do not
// appear. Any fault is an "Error in fecundity file" located by file, line
// and item, raised before anything is written.
#pragma once

#include <string>
#include <vector>

#include "store/cohort_store.h"
#include "store/output_file_names.h"

namespace kolmar {

inline constexpr const char* kFecundityErrorTitle = "Error in fecundity file";

// One cohort's egg record as read, for individuals i = 1..n (cell 0 unused).
struct FecundityFile {
    std::string title;
    // eggs[i][k]: the eggs of female i in her adult time unit k = 0..d-1
    // (all 0 for a lone -1); empty for males and N individuals.
    std::vector<std::vector<double>> eggs;
};

// The age at which individual i of the store becomes adult (the sum of her
// pre-adult durations, in time units) and her adult duration.
int adultStartAge(const CohortStore& s, int i);
int adultDuration(const CohortStore& s, int i);

// Reads the text of a fecundity file for the cohort read into s (its sex
// codes and stage durations). Throws ProgramEnds titled "Error in fecundity
// file" with the place of the fault; fileName names the file there.
FecundityFile parseFecundityFile(const std::string& text, const CohortStore& s, const std::string& fileName = {});

// The same from a file; a file that cannot be read is an InputFileError.
FecundityFile readFecundityFile(const std::string& path, const CohortStore& s);

// The template to fill in: the project line as title, then every female's
// serial number with one 0 per adult time unit and the closing -1.
std::string fecundityTemplate(const CohortStore& s);

// Writes the template to OutputBase & "_Fecundity template.txt" and gives
// its path.
std::string writeFecundityTemplate(const CohortStore& s);

// Both check passes of step 1 on a raw data file into the empty store s,
// then the template written next to the data file; gives its path. A data
// error ends the program (ProgramEnds) before anything is written.
std::string writeFecundityTemplateFor(CohortStore& s, const std::string& dataFile, double timeUnit);

} // namespace kolmar
