// SPDX-License-Identifier: GPL-3.0-or-later
// "New analysis": an analysis analyses one data file; closing it puts the
// cohort store back in its start state in the same process, so that the next
// data file is analysed exactly as at a fresh start. The files written stay
// where they are; the flow record of the closed analysis is put in place.
#pragma once

#include "store/cohort_store.h"

namespace kolmar::session {

inline constexpr const char* kNewAnalysisTitle = "New analysis";
inline constexpr const char* kNewAnalysisPrompt =
    "Close the current analysis and start a new one?\n"
    "The output files written so far stay where they are; a bootstrap that is running is cancelled and writes "
    "nothing.";

// Whether closing asks first: a data file has been opened in this analysis.
bool analysisOpen(const CohortStore& s);

// Closes the analysis: its flow record is closed, every value of the store
// is back at its start.
void closeAnalysis(CohortStore& s);

} // namespace kolmar::session
