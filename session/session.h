// SPDX-License-Identifier: GPL-3.0-or-later
// One analysis of one cohort, step by step, as every front end runs it: the
// store, the state of the steps (session/step_state.h) and the cohort's
// life table once it is read. Each step is one method that runs the core's
// command and returns what the front ends show: step 1, the Basic Run with
// its six headline values, step 3 or 3a with ψ, ω and ln ω, the life table
// from a fecundity file (its headline, and ψ, ω of step 3a on its file 10A),
// the bootstrap on the samples the steps decide, and the data-file tools.
// The bootstrap after the life table draws its samples from the table
// already computed: the fecundity file is not read again.
#pragma once

#include <atomic>
#include <optional>
#include <string>
#include <vector>

#include "bootstrap/boot_driver.h"
#include "bootstrap/life_table_analysis.h"
#include "bootstrap/treatment_comparison.h"
#include "consumption/basic_run.h"
#include "input/dialogs.h"
#include "input/open_data_file.h"
#include "input/recording_dialogs.h"
#include "population/life_table_views.h"
#include "predation/finite_predation_rate.h"
#include "predation/sasd_file.h"
#include "session/step_state.h"
#include "store/cohort_store.h"

namespace kolmar::session {

struct BasicRunShown {
    bool computed = false; // false: the Basic Run had run before
    std::vector<HeadlineValue> headline;
};

struct StepShown {
    FinitePredationRate rate;
    FinitePredationRateTexts texts; // ψ, ω, ln ω as the boxes show them
};

struct LifeTableShown {
    // A fault of the fecundity file, found before anything is read into the
    // cohort or written: shown, and the program goes on (another file may
    // be chosen). Empty title: none.
    std::string faultTitle, faultText, faultWhere;
    std::optional<LifeTableAnalysis> analysis;     // none: refused, or no file chosen
    std::vector<LifeTableHeadline> headline;        // r, λ, R0, T
    std::optional<FinitePredationRateTexts> texts;  // step 3a on its file 10A
};

class Session {
public:
    explicit Session(CohortStore& store) : store_(store) {}

    CohortStore& store() { return store_; }
    const CohortStore& store() const { return store_; }
    const StepState& steps() const { return steps_; }
    // "New analysis": the analysis closed (session/new_analysis.h), the
    // store and the steps back at their start, no life table read.
    void closeAnalysis();
    // The cohort's life table as last read; none before the life table.
    const CohortLifeTable* lifeTable() const { return lifeTable_ ? &*lifeTable_ : nullptr; }
    // The intervals of the life table's parameters from its bootstrap;
    // none before it has completed on the table read last.
    const std::vector<ParameterInterval>& lifeTableIntervals() const { return lifeTableIntervals_; }

    // Step 1, its questions asked through dialogs.
    OpenDataFileResult openDataFile(Dialogs& dialogs);
    // Step 1 with its answers given (a caller without windows); a file not
    // opened is NotCarriedOut.
    void openDataFile(const std::string& dataFile, double timeUnit, bool flow, Dialogs& dialogs);
    BasicRunShown basicRun();

    // Step 3 or 3a, the file asked through dialogs; none when it was not read.
    std::optional<StepShown> step(SasdVariant variant, Dialogs& dialogs);
    // Step 3 or 3a on a file given; a file that cannot be used ends it with
    // a data error (ProgramEnds) that holds the messages shown.
    StepShown step(SasdVariant variant, const std::string& path, RecordingDialogs& dialogs);

    // The life table from a fecundity file, its files and step 3a on its own
    // file 10A; with options.bootstrap its bootstrap too (Cancelled, or
    // NotCarriedOut when it did not run).
    LifeTableShown lifeTable(const LifeTableAnalysisOptions& options, Dialogs& dialogs,
                             const BootstrapControl& control = {});

    // The samples the bootstrap takes now.
    BootSamples bootstrapSamples(bool askedSame = false) const { return steps_.bootstrapSamples(askedSame); }
    // The first questions of step 4 on the window's thread, before its run:
    // detailed results, the same samples (offered, and their file no. 11
    // asked, where the steps take them). Nothing when any of them is
    // cancelled (Cancel or Escape, no file chosen): nothing is written. B and n of own samples are asked by the run once its pool
    // is drawn up.
    std::optional<BootstrapOptions> askBootstrap(Dialogs& dialogs) const;
    // The questions of the bootstrap after the life table, whose samples
    // Kolmar draws itself: detailed results and B. Nothing when one is cancelled.
    std::optional<LifeTableBootstrapOptions> askLifeTableBootstrap(Dialogs& dialogs) const;
    // Step 4 on own samples or file no. 11 (the steps decide which, over
    // options.sameSamples), its questions asked at their moments.
    BootstrapRun bootstrap(BootstrapOptions options, Dialogs& dialogs, const BootstrapControl& control = {});
    // Step 4 after the life table: the same samples drawn by Kolmar from the
    // table shown, with its files as the life table writes them.
    LifeTableAnalysis lifeTableBootstrap(const LifeTableBootstrapOptions& options, Dialogs& dialogs,
                                         const BootstrapControl& control = {});

    // The comparison of treatments, each from its own files (none of the
    // session's cohort), its progress and cancel flag as the bootstrap's.
    static CompareResult compare(const CompareOptions& options, const CompareProgress& progress = {},
                                 const std::atomic<bool>* cancel = nullptr);
    // The fecundity template of a data file, written next to it; its path.
    static std::string fecundityTemplate(const std::string& dataFile, double timeUnit);

    // The data-file tools on the open cohort or a file they ask for; the
    // path written, none when nothing was.
    std::optional<std::string> groupStages(Dialogs& dialogs);
    std::optional<std::string> changePrecision(Dialogs& dialogs);
    std::optional<std::string> splitTimeUnit(Dialogs& dialogs);

private:
    StepShown stepShown(const FinitePredationRate& rate);

    CohortStore& store_;
    StepState steps_;
    std::optional<CohortLifeTable> lifeTable_;
    std::vector<ParameterInterval> lifeTableIntervals_;
};

} // namespace kolmar::session
