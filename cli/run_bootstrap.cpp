// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/run_bootstrap.h"

#include <iostream>

#include "cli/commands.h"
#include "session/answers.h"
#include "session/views.h"

namespace kolmar::cli {

namespace {

// "95% percentile interval of <name>: lower to upper", when the parameter was bootstrapped.
void printInterval(const BootstrapRun& run, const std::string& name)
{
    for (const ParameterInterval& v : run.intervals)
        if (v.name == name)
            std::cout << "95% percentile interval of " << name << ": " << intervalText(v.percentile) << "\n";
}

} // namespace

// CLI11 keeps references to the fields of o and fills them while parsing, so o must outlive the
// command. Through needs(mode), each option below is refused unless --bootstrap is given too.
void addBootstrapOptions(CLI::App& cmd, BootstrapArguments& o)
{
    CLI::Option* mode = cmd.add_option("--bootstrap", o.mode,
                                       "step 4: own samples, or the life table's samples of file no. 11 (same)")
                            ->check(CLI::IsMember({"own", "same"}));
    cmd.add_option("--file11", o.file11, "file no. 11 of the life table (the same samples)")
        ->check(existingFile())
        ->needs(mode);
    // The default shown in the help is the value o.replicates holds at this moment, so it must be
    // set before this call.
    cmd.add_option("--replicates", o.replicates,
                   "own samples (and --fecundity): the number of bootstrap samples B (" + bootCountRange() + ")")
        ->check(answerCheck(session::replicatesFault, rangeType(kMinBootCount, kMaxBootCount)))
        ->capture_default_str()
        ->needs(mode);
    // The check covers only text the user gives. The preset 0 lies outside 1..kMaxSampleSize, so a
    // 0 that arrives in bootstrapAnswers means the option was left out; --threads works the same
    // way.
    cmd.add_option("--sample-size", o.sampleSize, "own samples: individuals per sample n (1..290; default the cohort size)")
        ->check(answerCheck(session::sampleSizeFault, rangeType(1, kMaxSampleSize)))
        ->needs(mode);
    cmd.add_option("--seed", o.seed, "own samples (and --fecundity): the seed of the random draws (default from the clock)")
        ->check(answerCheck(session::seedFault, "SEED"))
        ->needs(mode);
    cmd.add_option("--threads", o.threads, "worker threads of the bootstrap (default: one per core)")
        ->check(answerCheck(session::threadsFault, rangeType(1, session::kMaxThreads)))
        ->needs(mode);
    cmd.add_flag("--detailed", o.detailed, "the bootstrap report lists every sample (same samples)")->needs(mode);
    cmd.add_flag("--normal-curves", o.normalCurves, "write the normal density curves (after --sasd or --sasd10a)")
        ->needs(mode);
}

std::optional<session::BootstrapAnswers> bootstrapAnswers(const BootstrapArguments& o)
{
    if (o.mode.empty())
        return std::nullopt;
    session::BootstrapAnswers a;
    // IsMember has limited a given mode to "own" or "same", so whatever is not "same" here is
    // "own".
    a.sameSamples = o.mode == "same";
    a.file11 = o.file11;
    a.replicates = o.replicates;
    a.sampleSize = o.sampleSize;
    // seedValue sees only text that seedFault accepted during parsing; without --seed, a.seed
    // keeps its initial state.
    if (!o.seed.empty())
        a.seed = session::seedValue(o.seed);
    a.detailed = o.detailed;
    a.normalCurves = o.normalCurves;
    return a;
}

void printBootstrap(const session::BootstrapResult& r)
{
    // With the life table's samples no seed is printed here; printLifeTable writes that line
    // itself before it calls this method.
    if (!r.sameSamples)
        std::cout << "Random seed = " << r.seed << "\n";
    std::cout << "Bootstrap mean of C0: " << r.meanC0 << "\n";
    std::cout << "Bootstrap SE of C0: " << r.seC0 << "\n";
    // printInterval prints nothing when the run holds no interval of that name, so a missing one
    // leaves no line.
    printInterval(r.run, "C0");
    if (r.sameSamples) {
        std::cout << "Transf. rate (Qp): " << r.run.qpText << "\n";
        std::cout << "Conversion rate (Pc): " << r.run.pcText << "\n";
        printInterval(r.run, "Qp");
        printInterval(r.run, "Pc");
    }
}

} // namespace kolmar::cli
