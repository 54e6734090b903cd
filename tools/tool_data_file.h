// SPDX-License-Identifier: GPL-3.0-or-later
// A raw data file read for a tool into a store of its own, so that the
// session's cohort and results stay as they are: both check passes of step 1
// (a faulty file ends the program with their message), then the reader.
#pragma once

#include <string>

#include "store/cohort_store.h"

namespace kolmar {

// Fills own from the file at path; DataFilePath and OutputBase name that file.
// Throws ProgramEnds on a data error, InputFileError when it cannot be read.
void readToolDataFile(CohortStore& own, const std::string& path);

// A number written without the first character of its Str form: a value >= 0
// loses its leading space (2 gives "2", 0.5 gives ".5").
std::string withoutFirstCharacter(double v);

} // namespace kolmar
