// The two check passes of step 1 over a raw data file.
//
// First pass (CheckData2005): serial numbers and sex codes (C1), the adult
// stage of N and F/M individuals (C2, C3), negative consumption values (C4)
// and a stage of death whose list runs past its d time units (C5).
// Second pass (InputDataAforCheckingData): the reader's own rules with the sex
// counts F, M and N, error C6 for a survived stage whose list holds d+1 values
// with no closing -1, and E2 for a duration of 0; afterwards the arrays the
// Basic Run fills again are cleared.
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
