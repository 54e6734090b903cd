// SPDX-License-Identifier: GPL-3.0-or-later
// The analysis of one cohort as a caller without windows runs it: step 1
// (both checks), the Basic Run with its six headline values, steps 3 and 3a
// with the companion program's files 10 and 10A, the stable age-stage
// tables, then step 4 with own samples (B, n, seed) or the life table's
// samples of file no. 11 (always so after step 3 or 3a). Every file of the
// analysis is put in place at its end; one that fails leaves the folder as
// it was. The events let a front end show each part as soon as it is done.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "bootstrap/boot_driver.h"
#include "bootstrap/life_table_analysis.h"
#include "input/recording_dialogs.h"
#include "consumption/basic_run.h"
#include "predation/finite_predation_rate.h"
#include "predation/sasd_file.h"
#include "session/refusals.h"
#include "session/session.h"
#include "store/cohort_store.h"

namespace kolmar::session {

struct BootstrapAnswers {
    bool sameSamples = false; // the life table's samples of file no. 11
    std::string file11;
    int replicates = kDefaultBootCount; // own samples: B
    int sampleSize = 0;       // own samples: n; 0: the cohort size
    std::optional<std::uint64_t> seed; // own samples; none: from the clock
    bool detailed = false;    // the report lists every sample
    bool normalCurves = false; // after step 3 or 3a
};

struct AnalysisOptions {
    std::string dataFile;
    double timeUnit = 1;
    bool flow = false;
    std::string sasd;    // step 3: file 10; empty: not run
    std::string sasd10a; // step 3a: file 10A; empty: not run
    bool stableTables = false;
    // The females' eggs: Kolmar's own life table, step 3a on its file 10A
    // and, with the bootstrap, the same samples drawn by Kolmar for the life
    // table and the consumption (bootstrap/life_table_analysis.h); empty: none.
    std::string fecundity;
    std::optional<BootstrapAnswers> bootstrap;
};

// Whether step 3 or 3a is asked for.
bool stepsGiven(const AnalysisOptions& o);
// The steps of o as they will have run when step 4 starts.
StepState plannedSteps(const AnalysisOptions& o);
// Whether step 4 takes the same samples (file no. 11, or with a fecundity
// file those Kolmar draws for the life table).
bool sameSamples(const AnalysisOptions& o);
// The bootstrap's answers as a caller types them; empty: not given (B then
// kDefaultBootCount, n the cohort size, the seed from the clock).
struct TypedBootstrapAnswers {
    bool sameSamples = false; // asked for where own samples would be taken
    std::string file11, replicates, sampleSize, seed;
    bool detailed = false, normalCurves = false;
};
// The answers of o's bootstrap that its samples take (those the steps of o
// decide), each text checked by its rule: RefusedAnswer with its one text.
// A sample size of "0" is not given.
BootstrapAnswers bootstrapAnswersOf(const TypedBootstrapAnswers& typed, const AnalysisOptions& o);

// The first answer of o that cannot run together with the others.
std::optional<FaultDetail> analysisFault(const AnalysisOptions& o);

struct StepResult {
    SasdVariant variant = SasdVariant::File10;
    FinitePredationRate rate; // ψ, ω and the result message
};

struct BootstrapResult {
    bool sameSamples = false;
    std::uint64_t seed = 0;     // own samples: the seed of the draws
    std::string meanC0, seC0;   // rounded to 4 places, as shown
    BootstrapRun run;
};

struct AnalysisResult {
    std::vector<HeadlineValue> headline;
    std::vector<StepResult> steps;
    std::optional<BootstrapResult> bootstrap;
    std::optional<LifeTableAnalysis> lifeTable; // with a fecundity file
};

struct AnalysisEvents {
    std::function<void(const std::vector<HeadlineValue>&)> basicRunDone;
    std::function<void(const StepResult&)> stepDone;
    // After the steps and the stable tables: the store as the main window
    // shows it (a front end may show it its own way, leaving it as it was).
    std::function<void(CohortStore&)> stepsDone;
    std::function<void(const CohortStore&, const BootstrapResult&)> bootstrapDone;
    // With a fecundity file, in place of the two above: the life table, step
    // 3a on its file 10A and its bootstrap done.
    std::function<void(CohortStore&, const LifeTableAnalysis&)> lifeTableDone;
};

// Throws RefusedAnswer for options with a fault, ProgramEnds for a data
// error (a file 10, 10A or no. 11 that cannot be used among them),
// InputFileError, OutputError, Cancelled (the bootstrap was cancelled) and
// NotCarriedOut. Questions put by the steps go to dialogs.
AnalysisResult runAnalysis(const AnalysisOptions& o, RecordingDialogs& dialogs, const BootstrapControl& control,
                           const AnalysisEvents& events = {});

// Step 1 with its answers given and the Basic Run, on a fresh store.
void openAndRunBasic(CohortStore& s, const std::string& dataFile, double timeUnit, bool flow,
                     RecordingDialogs& dialogs);

// The figures of a completed bootstrap run as the store holds them after it.
BootstrapResult bootstrapResultOf(const CohortStore& s, BootstrapRun run, bool sameSamples);

} // namespace kolmar::session
