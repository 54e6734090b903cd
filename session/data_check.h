// SPDX-License-Identifier: GPL-3.0-or-later
// The check of a raw data file as step 1 does it, without opening the run:
// both check passes, then the sex counts (females, males, N-type, the cohort
// size N) and the stage count m. Writes no file.
#pragma once

#include <string>

#include "store/cohort_store.h"

namespace kolmar::session {

struct DataCheck {
    int females = 0, males = 0, ntype = 0, cohort = 0, stageCount = 0;
};

// Throws ProgramEnds on a data error and InputFileError when the file cannot be read.
DataCheck checkDataFile(const std::string& dataFile, double timeUnit);

// The header of a raw data file read into a fresh store (the title, the
// cohort size, the sex types, the stages and their names), as step 1 reads it.
CohortStore dataFileHeader(const std::string& dataFile);

} // namespace kolmar::session
