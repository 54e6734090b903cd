// SPDX-License-Identifier: GPL-3.0-or-later
// Step 4, the bootstrap: the questions (detailed results, same samples, and
// B and n for own samples, or file no. 11 for the companion's samples), the
// stable age-stage tables after step 3 or 3a, the pool, the B replicates on
// worker threads, then the report, the data files, the confidence intervals
// of every bootstrapped parameter, the frequency of C0 and,
// on request, the normal density curves. Nothing of the bootstrap is written
// until every replicate is done: a cancelled run or a rejected file no. 11
// writes no bootstrap file. The Basic Run's results in the store stay as
// they are; the replicates' values are returned with the run.
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "bootstrap/boot_data_files.h"
#include "bootstrap/boot_engine.h"
#include "bootstrap/confidence_intervals.h"
#include "bootstrap/replicate.h"
#include "input/dialogs.h"
#include "store/cohort_store.h"

namespace kolmar {

inline constexpr const char* kDetailedResultsTitle = "Detailed results?";
inline constexpr const char* kSameSamplesTitle = "Same bootstrap samples =?";
inline constexpr const char* kBootCountTitle = "Bootstrap";
inline constexpr const char* kBootCountPrompt = "Enter the number of bootstarp (B <= 100000) ";
inline constexpr const char* kSampleSizeTitle = "Sample size =?";
inline constexpr const char* kSampleSizePrompt = "Enter the sample size (n) of bootstrap";
inline constexpr const char* kNormalCurveTitle = "Normal density curve.";
inline constexpr const char* kNormalCurvePrompt =
    "Do you need normal density curve for each developmental stage, consumption, and longevity?";
inline constexpr const char* kGoodJobTitle = "Good job!";
inline constexpr const char* kGoodJobPrompt =
    "Congratulation!  Analysis completed.  You can find all output and figure files in the folder where "
    "you save your predation/consumption data.";
inline constexpr int kMinBootCount = 2;
inline constexpr int kMaxSampleSize = kMaxIndividuals;

std::string detailedResultsPrompt();
std::string sameSamplesPrompt();

enum class BootstrapOutcome {
    Completed,
    NotRun,       // the first question or an input box was cancelled
    NoFile11,     // same samples, but no file no. 11 was chosen
    FileRejected, // file no. 11 cannot be used (its message was shown)
    Cancelled,    // the replicates were cancelled
    AlreadyDone,  // the bootstrap ran before in this program run
};

// What the window shows when the replicates begin.
struct BootstrapStart {
    int B = 0, n = 0;
    bool sameSamples = false;
    std::string qpText, pcText; // same samples: the Qp and Pc text boxes
};

struct BootstrapControl {
    int threads = 0;                     // 0: one per core
    std::optional<std::uint64_t> seed;   // own samples; none: from the clock
    std::function<void(const BootstrapProgress&)> progress;
    const std::atomic<bool>* cancel = nullptr;
    std::function<std::string()> now;    // the date and time of the report; none: the clock
    // Called once the questions are answered, just before the first replicate.
    std::function<void(const BootstrapStart&)> started;
    // Called when every file is written and FrequencyTable is filled, before
    // the closing questions.
    std::function<void()> filesWritten;
    // Computes the replicates in place of runReplicates, with the same
    // arguments (the page hands shares of them to workers of its own).
    std::function<EngineResult(const ReplicateContext&, const SampleSource&, BootReplicates&, const EngineSettings&)>
        replicates;
    // The part of the column files this run writes (boot_data_files.h). With
    // share.put the run is one share for another run: it hands on its part
    // of the column files and its replicates' part of the sample record
    // (own samples) and writes no other file of the bootstrap.
    ColumnShare share;
};

struct BootstrapRun {
    BootstrapOutcome outcome = BootstrapOutcome::NotRun;
    std::string message;          // FileRejected: the text of the message box
    std::string where;            // FileRejected: the place in the file (empty when unknown)
    std::string qpText, pcText;   // same samples: the Qp and Pc text boxes
    BootReplicates replicates;    // Completed: every replicate's values
    std::vector<ParameterInterval> intervals; // Completed: the confidence intervals, in file order
    double seconds = 0;           // wall time of the replicates
};

// The number of replicates B and the individuals per sample n of own samples.
struct SampleCounts {
    int B = 0;
    int n = 0;
};

// A file made of the samples of file no. 11 while the replicates run (the
// life table's own file no. 11): its head, the text of samples first..last
// (formatted on the threads that run the replicates and written in sample
// order) and its tail. It is put in place with the bootstrap's files, or
// not at all.
struct SamplesFile {
    std::string path;
    std::string head, tail;
    std::function<void(std::string& piece, const BootFile11& f, int first, int last)> samples;
};

// The answers of step 4. Two of them are asked by the desktop while the
// command runs; left out, the command asks them through its dialogs at that
// moment: the sample counts once the pool is drawn up, the normal density
// curves once every file is written.
struct BootstrapOptions {
    bool detailed = false;    // the report lists every replicate
    bool sameSamples = false; // the life table's samples of file no. 11 (always so after step 3 or 3a)
    std::string file11;       // same samples: file no. 11; empty: none chosen (NoFile11)
    // Same samples drawn by Kolmar itself with its own life table, used (and
    // emptied) in place of reading file11.
    BootFile11* samples = nullptr;
    std::optional<SamplesFile> samplesFile; // with samples: their file, written while the replicates run
    std::optional<SampleCounts> ownSamples; // own samples: B in 2..100000, n in 1..290
    std::optional<bool> normalCurves;       // after step 3 or 3a: write the normal density curves
    // The closing "Congratulation!" once every file is written; a caller that
    // puts the files in place later shows it itself (showCompletionMessage).
    bool completionMessage = true;
};

// Step 4 with its answers given. Every message box of the run goes through
// dialogs ("Good job!", a rejected file no. 11, "Congratulation!"), which is
// asked only the answers left out. Throws std::invalid_argument for sample
// counts out of range.
BootstrapRun runBootstrap(CohortStore& s, const BootstrapOptions& options, Dialogs& dialogs,
                          const BootstrapControl& control = {});

// The first questions of step 4: detailed results, the same samples
// (offered after step 3 or 3a) and their file no. 11. Nothing when any of
// them is cancelled (Cancel or Escape on the box or the input box, no file
// chosen): the bootstrap ends there, nothing written. An empty answer to the
// same samples is "own samples".
std::optional<BootstrapOptions> askBootstrapQuestions(const CohortStore& s, Dialogs& dialogs);

// The closing message of a completed bootstrap ("Congratulation! Analysis
// completed..."), shown once its files are in place.
void showCompletionMessage(Dialogs& dialogs);

// The command "Bootstrap" of the main window: askBootstrapQuestions, then
// step 4, which asks the rest at its moments; NotRun when a question was
// cancelled.
BootstrapRun cmdBootstrapClick(CohortStore& s, Dialogs& dialogs, const BootstrapControl& control = {});

// B, asked until it is a whole number in 2..100000; nothing on Cancel.
// B or n as the bootstrap's input boxes read a typed answer: its leading
// number rounded to the nearest whole number (halves to even), 0 when there
// is none; nothing when that lies outside low..high.
std::optional<int> askedWholeNumber(const std::string& answer, int low, int high);

std::optional<int> askBootCount(Dialogs& dialogs);
// Asks B (2..100000, offered 100000) and n (1..290, offered CohortSize)
// until the answers are in range; nothing when an input box is cancelled.
std::optional<SampleCounts> askSampleCounts(const CohortStore& s, Dialogs& dialogs);

// The Qp and Pc text boxes: Qp = SumLxCx/R0 to 3 decimals (2 above 10000),
// Pc = 1/Qp to 5 decimals (2 above 1); "-" where the value does not exist.
std::string qpTextBox(double qp);
std::string pcTextBox(double qp);

// The progress label of the desktop: "Bootstrap is running.  Please wait!",
// "Assigned B =" B, d " completed.", "Estimated total time: " and the
// estimate in sec., min. or hr. (numbers as windows show them: "0.02 sec.").
std::string progressLabel(int B, int d, double estimatedTime);

// The date and time as the reports write them: M/D/YYYY h:mm:ss AM.
std::string generalDateTime();

} // namespace kolmar
