// SPDX-License-Identifier: GPL-3.0-or-later
// The two check passes of step 1 over a raw data file.
//
// First pass (CheckData2005) and second pass (InputDataAforCheckingData, the
// reader's own rules with the sex counts F, M and N); afterwards the arrays
// the Basic Run fills again are cleared. Each data error carries a code, noted
// beside the line that raises it and in the tests:
//   C1  first pass: the serial number is not the individual's place in the
//       file, or the sex code is not F, M or N
//   C2  first pass: an N individual (dead before the adult stage) has a
//       duration for the adult stage
//   C3  first pass: an F or M individual has a negative duration, i.e. died
//       before reaching the adult stage
//   C4  first pass: a negative consumption value other than the closing -1
//   C5  first pass: the list of the stage of death runs past its d time units
//   C6  second pass: the list of a survived stage holds d+1 values with no
//       closing -1
//   E1  reader: serial number or sex code as in C1, or an N individual
//       reaching the adult stage
//   E2  reader: a stage duration of 0
#pragma once

#include <string>

#include "store/cohort_store.h"

namespace kolmar {

// First check pass on DataFilePath. Throws ProgramEnds on the first error,
// InputFileError when the file cannot be read.
void CheckData2005(CohortStore& store);

// Second check pass on DataFilePath: FemaleCount, MaleCount, NCount; then
// StageDuration, DailyConsumption, Txj, IndStageConsumption and FeedingDays
// are cleared to 0.
void InputDataAforCheckingData(CohortStore& store);

// The same two passes on the text of a data file (no flow line); fileName
// names the file in the place of an error.
void checkDataText(CohortStore& store, const std::string& text, const std::string& fileName = {});
void countSexesText(CohortStore& store, const std::string& text, const std::string& fileName = {});

// Message texts of the first pass (P = LF & "Please correct ...").
std::string messageAdultStageOfN(int i);        // C2
std::string messageNoAdultStage(int i);         // C3
std::string messageNegativePredation(int i, int age); // C4
std::string messageErrorInIndividual(int i);    // C5

} // namespace kolmar
