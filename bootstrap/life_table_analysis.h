// SPDX-License-Identifier: GPL-3.0-or-later
// The whole analysis of a cohort with its egg record in one run, after the
// Basic Run: the life table from the fecundity file (population/), its files
// (report, comma files, files no. 10 and 10A), step 3a on the very file 10A
// it wrote (ψ, ω, Qp, Pc, the cumulative rates and the reproductive
// periods, exactly as if that file had been read), and on request the
// bootstrap on the same samples: Kolmar draws each sample, computes its life
// table (R0, r, λ, T, GRR) and its consumption parameters (C0, ψ, ω, Qp, Pc
// and the stage families) from the very same individuals, and writes file
// no. 11 of those samples with the other bootstrap files; the life-table
// report then adds the bootstrap mean, SE and percentile and BCa 95%
// intervals of r, λ, R0, T and GRR. Every file of the run is put in place
// together at its end, or none.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "bootstrap/boot_driver.h"
#include "bootstrap/boot_file11.h"
#include "bootstrap/confidence_intervals.h"
#include "population/egg_schedule.h"
#include "population/life_table.h"
#include "predation/finite_predation_rate.h"
#include "store/cohort_store.h"

namespace kolmar {

struct LifeTableBootstrapOptions {
    int B = kDefaultBootCount; // 2..100000
    bool detailed = false;
    std::optional<bool> normalCurves; // none: asked through the dialogs
};

struct LifeTableAnalysisOptions {
    std::string fecundityFile;
    bool stableTables = false; // the two stable age-stage tables after step 3a
    std::optional<LifeTableBootstrapOptions> bootstrap;
};

struct LifeTableAnalysis {
    LifeTable table;
    EggSchedule eggs; // the eggs the table was made from (the projection's samples draw on them)
    std::optional<FinitePredationRate> predation; // step 3a on the table's file 10A (none without eggs)
    std::optional<BootstrapRun> bootstrap;
    std::vector<ParameterInterval> intervals;     // after the bootstrap: r, lambda, R0, T, GRR
    long long redrawn = 0;                        // samples drawn again for having no eggs
};

inline constexpr const char* kNoEggsNoBootstrap =
    "No female of the cohort laid an egg, so no bootstrap sample can have a rate of increase: the bootstrap of "
    "the life table cannot run.";

// The cohort's life table as read once from its fecundity file: every
// individual's eggs and life span, and the table computed from them.
struct CohortLifeTable {
    EggSchedule eggs;
    LifeTable table;
};

// Reads the fecundity file for the cohort in s after its Basic Run and
// computes its table; writes nothing. A file with a fault ends the program
// (ProgramEnds), one that cannot be read is an InputFileError.
CohortLifeTable readCohortLifeTable(const CohortStore& s, const std::string& fecundityFile);

// Step 3a on the table's own file 10A, read from its text exactly as from
// the file (the table must have λ); the result message goes to dialogs.
std::optional<FinitePredationRate> runStep3aOnLifeTable(CohortStore& s, const LifeTable& t, Dialogs& dialogs);

// Step 3a on the cohort's own life table (its file 10A, when it has λ); a
// table without λ shows kNoEggsMessage. With needEggs a cohort without eggs
// ends the program first (ProgramEnds titled "Life table",
// kNoEggsNoBootstrap). The analysis and the comparison of treatments both
// take a table read by readCohortLifeTable through it.
std::optional<FinitePredationRate> runStep3aOnCohortLifeTable(CohortStore& s, const CohortLifeTable& cohort, bool needEggs,
                                                              Dialogs& dialogs);

// Runs the analysis on the cohort in s after its Basic Run. A fecundity file
// with a fault ends the program (ProgramEnds, nothing written); a cohort
// without eggs shows kNoEggsMessage and writes the report and comma files
// only, and its bootstrap is refused (ProgramEnds titled "Life table"). The
// bootstrap's seed and threads come from control; a B outside 2..100000 is
// a std::invalid_argument.
LifeTableAnalysis runLifeTableAnalysis(CohortStore& s, const LifeTableAnalysisOptions& options, Dialogs& dialogs,
                                       const BootstrapControl& control = {});
// The same on a table read before (options.fecundityFile is not read): the
// same files, bytes and messages as from its file.
LifeTableAnalysis runLifeTableAnalysis(CohortStore& s, const CohortLifeTable& cohort,
                                       const LifeTableAnalysisOptions& options, Dialogs& dialogs,
                                       const BootstrapControl& control = {});

// The table of the bootstrap of the life table in the report: the estimate,
// mean, SE and the percentile and BCa 95% intervals of each parameter, each
// rounded to its parameter's decimals.
void printLifeTableBootstrap(Printer& p, const std::vector<ParameterInterval>& intervals, int B, long long redrawn);

} // namespace kolmar
