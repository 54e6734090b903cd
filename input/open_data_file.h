// SPDX-License-Identifier: GPL-3.0-or-later
// Step 1, "Open data file": the questions that set up the run (flow record,
// time unit), the choice of the raw data file, OutputBase, the flow record,
// the two check passes with the sex counts, and the main report; or, on
// request, the data file of one specific bootstrap sample.
#pragma once

#include "store/output_file_names.h"

#include <string>

#include "input/dialogs.h"
#include "store/cohort_store.h"

namespace kolmar {

inline constexpr const char* kFlowRecordTitle = "Do you need flow record?";
inline constexpr const char* kFlowRecordPrompt = "Do you need the record of program flow?";
inline constexpr const char* kTimeUnitTitle = "Each time unit =?";
inline constexpr const char* kTimeUnitPrompt = "Enter the time unit of your data (1 or 0.5)";
inline constexpr const char* kTimeUnitDefault = "1";
// Shown above the prompt when the time unit is asked again.
inline constexpr const char* kTimeUnitAgain = "The time unit must be a number greater than 0.";
inline constexpr const char* kSpecSampleTitle = "Write predation data for specific bootstrap sample?";
inline constexpr const char* kDataFileReady = "Data file ready!";

// The text of the specific-sample question (LF = line break).
std::string specSamplePrompt();

// The data file's path without its last four characters (the ".txt"), but
// never reaching into the folder part: a file name of four characters or
// fewer is kept whole. Both "/" and "\" separate folders.
std::string outputBase(const std::string& dataFilePath);

enum class OpenOutcome {
    Cancelled,       // the command ended before a data file was chosen
    ReportOpened,    // both passes done, the main report is open: the Basic Run may follow
    SampleCancelled, // checked, then the sample record dialog was cancelled: no main report
    SampleWritten,   // the sample data file is written: the program ends
};

struct OpenDataFileResult {
    OpenOutcome outcome = OpenOutcome::Cancelled;
    std::string sampleFilePath; // set for SampleWritten
};

// After the first check pass: the second and the main report, open for the
// Basic Run (ReportOpened).
OpenDataFileResult openMainReport(CohortStore& s);

// Step 1's check passes on a data file, the same for every caller: the
// store's paths (the output base next to the data file unless one is
// given), the time unit, the record of program flow when asked (opened
// before the first pass), the first pass (CheckData2005) and, unless only
// the first is asked for, the second (InputDataAforCheckingData). A data
// error ends the program (ProgramEnds).
struct CheckPasses {
    bool secondPass = true;
    bool flowRecord = false;
    std::string outputBase; // empty: next to the data file
};
void runCheckPasses(CohortStore& s, const std::string& dataFile, double timeUnit, const CheckPasses& passes = {});

// The answers that set up step 1.
struct OpenDataFileOptions {
    bool flowRecord = false;  // keep the record of program flow
    double timeUnit = 1;      // days per time unit, greater than 0
    std::string dataFile;     // the raw data file; empty: the command ends (Cancelled)
    // The record of one specific bootstrap sample, whose data file is written
    // instead of opening the main report; empty: none. The data file itself
    // is no sample record: nothing is written then (SampleCancelled).
    std::string sampleRecord;
};

// The command "Open data file" with its answers given; "Data file ready!" is
// shown through dialogs, which is asked nothing. Throws ProgramEnds on a data
// error (the front end shows it and ends), InputFileError when a file cannot
// be read, OutputError when the flow record, the main report or the sample
// file cannot be created.
OpenDataFileResult openDataFile(CohortStore& store, const OpenDataFileOptions& options, Dialogs& dialogs);

// The same as the desktop runs it: asks for the flow record, the time unit
// (again until it is a number greater than 0; Cancel ends the command) and
// the data file, checks it, and only then asks whether to write a specific
// sample's data file instead (again while the record chosen is the data file
// itself).
OpenDataFileResult openDataFile(CohortStore& store, Dialogs& dialogs);

} // namespace kolmar
