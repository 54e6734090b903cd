// SPDX-License-Identifier: GPL-3.0-or-later
// kolmar-cli compare DATAFILE1 DATAFILE2 [DATAFILE3 ...] [--replicates B]
// [--seed S] [--threads N] [--time-unit T] [--file11 F1 F2 ...]
// [--sasd10a A1 A2 ...] [--fecundity E1 E2 ...] [--out BASE]: the paired bootstrap test between
// treatments (see bootstrap/treatment_comparison.h). Prints the seed (own
// samples), B and the paths of the three files written.
#include <iostream>
#include <memory>

#include "cli/commands.h"
#include "session/answers.h"
#include "session/session.h"
#include "session/views.h"
#include "store/errors.h"

namespace kolmar::cli {

namespace {

struct CompareCommandOptions {
    std::vector<std::string> dataFiles;
    int replicates = 0; // 0: not given
    std::string seed;
    int threads = 0;
    std::string timeUnit = "1";
    std::vector<std::string> file11, sasd10a, fecundity;
    std::string out;
};

CompareOptions compareOptions(const CompareCommandOptions& c)
{
    CompareOptions o;
    o.dataFiles = c.dataFiles;
    if (c.replicates != 0)
        o.replicates = c.replicates;
    if (!c.seed.empty())
        o.seed = session::seedValue(c.seed);
    o.threads = c.threads;
    o.timeUnit = timeUnitValue(c.timeUnit);
    o.file11 = c.file11;
    o.sasd10a = c.sasd10a;
    o.fecundity = c.fecundity;
    o.outBase = c.out;
    return o;
}

void runCompare(const CompareOptions& o)
{
    CompareResult r;
    try {
        r = session::Session::compare(o);
    } catch (const CompareError& e) {
        throw UsageError(e.what());
    } catch (const TreatmentDataError& e) {
        std::cerr << "kolmar-cli: " << e.file() << "\n";
        throw;
    }
    if (r.ownSamples || r.lifeTableSamples)
        std::cout << "Random seed = " << r.seed << "\n";
    std::cout << "Bootstrap number B = " << r.B << "\n";
    for (const std::string& path : r.written)
        std::cout << path << "\n";
}

} // namespace

void addCompareCommand(CLI::App& app)
{
    auto o = std::make_shared<CompareCommandOptions>();
    CLI::App* cmd = app.add_subcommand(
        "compare", "Paired bootstrap test between treatments: differences, p-values and letters of every parameter");
    cmd->add_option("DATAFILES", o->dataFiles, "the raw data files, one per treatment (two or more)")
        ->required()
        ->check(existingFile());
    cmd->add_option("--replicates", o->replicates,
                    "bootstrap samples B per treatment (" + bootCountRange() + "; default " +
                        std::to_string(kDefaultBootCount) + ", or the B of the files no. 11)")
        ->check(answerCheck(session::replicatesFault, rangeType(kMinBootCount, kMaxBootCount)));
    cmd->add_option("--seed", o->seed, "the seed of the own samples (default from the clock)")
        ->check(answerCheck(session::seedFault, "SEED"));
    cmd->add_option("--threads", o->threads, "worker threads of the bootstrap (default: one per core)")
        ->check(answerCheck(session::threadsFault, rangeType(1, session::kMaxThreads)));
    addTimeUnitOption(*cmd, o->timeUnit);
    cmd->add_option("--file11", o->file11, "the life table's files no. 11, one per data file, in the same order")
        ->check(existingFile());
    cmd->add_option("--sasd10a", o->sasd10a, "the life table's files 10A, one per data file (with --file11)")
        ->check(existingFile());
    cmd->add_option("--fecundity", o->fecundity,
                    "a fecundity file per data file, in the same order: each treatment's own life table and samples; "
                    "adds r, lambda, R0 and T")
        ->check(existingFile());
    cmd->add_option("--out", o->out, "the beginning of the output file names (default: the first data file's, \"_vs_\" "
                                     "and the other treatments)");
    cmd->callback([o] {
        const CompareOptions options = compareOptions(*o);
        if (seedWithFiles11(options))
            throw UsageError("--seed is for own samples; with --file11 the life table's samples are used");
        runCompare(options);
    });
}

} // namespace kolmar::cli
