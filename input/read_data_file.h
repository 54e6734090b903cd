// SPDX-License-Identifier: GPL-3.0-or-later
// The raw data file reader: header (project, user, date, cohort size, sex
// types and stage names, special grouping) and one record per individual
// (serial number, sex code, stage durations, daily consumption lists closed
// by -1). While reading it builds DailyConsumption(i, x), the stage totals
// IndStageConsumption(i, j) and the age-stage total consumption T(x, j).
#pragma once

#include <string>

#include "store/cohort_store.h"

namespace kolmar {

// How strictly the records are taken: the Basic Run's reading, or the second
// check pass of step 1 (sex counts, error C6 for an unclosed list).
enum class ReadPass { Basic, SecondCheck };

// Reads store.DataFilePath into the store. Throws ProgramEnds on a data error,
// InputFileError when the file cannot be read.
void InputDataA(CohortStore& store);

// The same on the text of a data file; fileName names the file in the place
// of an error.
void readDataText(CohortStore& store, const std::string& text, ReadPass pass = ReadPass::Basic,
                  const std::string& fileName = {});

// Message texts shared by the reader and the checks.
std::string messageCheckIndividual(int i);       // "Check data of individual no. (i-1) or i" + P
std::string messageStageDurationZero(int i);
std::string messageTooManyData(int i);
inline constexpr const char* kPleaseCorrect = "\nPlease correct your data and rerun this program.";

} // namespace kolmar
