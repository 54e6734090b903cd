// SPDX-License-Identifier: GPL-3.0-or-later
#include "bootstrap/life_table_analysis.h"

#include <cmath>
#include <stdexcept>

#include "bootstrap/boot_engine.h"
#include "bootstrap/life_table_samples.h"
#include "bootstrap/sampling.h"
#include "input/item_reader.h"
#include "population/egg_schedule.h"
#include "population/fecundity_file.h"
#include "population/life_table_files.h"
#include "predation/sasd_file.h"
#include "predation/stable_age_stage_tables.h"
#include "store/errors.h"
#include "store/output_files.h"

namespace kolmar {

namespace {

std::vector<double> rowsOf(const std::vector<double>& v) { return {v.begin() + 1, v.end()}; }

double orNone(const std::optional<double>& v) { return v ? *v : kNoValue; }

} // namespace

void printLifeTableBootstrap(Printer& p, const std::vector<ParameterInterval>& intervals, int B, long long redrawn)
{
    p.tab(5).text("Bootstrap of the life table on the same samples as the consumption, B =").num(B).endl();
    if (redrawn > 0)
        p.tab(5).text("Samples without eggs (no r) were drawn again:").num(static_cast<double>(redrawn)).text("times.").endl();
    p.tab(5).repeat('=', 90).endl();
    p.tab(5).text("Symbol").tab(14).text("Estimate").tab(26).text("Mean").tab(38).text("SE").tab(48)
        .text("Percentile 95%").tab(70).text("BCa 95%").endl();
    p.tab(5).repeat('-', 90).endl();
    const auto value = [&p](double v) {
        if (std::isfinite(v))
            p.rounded(v, 4);
        else
            p.missing();
    };
    for (const ParameterInterval& v : intervals) {
        p.tab(5).text(v.name).tab(14);
        value(v.estimate);
        p.tab(26);
        value(v.mean);
        p.tab(38);
        value(v.se);
        p.tab(48).text(intervalText(v.percentile)).tab(70).text(intervalText(v.bca)).endl();
    }
    p.tab(5).repeat('-', 90).endl();
    for (const ParameterInterval& v : intervals) {
        if (!v.percentile.exist())
            p.tab(5).text(v.name).text(": no percentile or BCa interval: ").text(v.percentile.why).text(".").endl();
        else if (!v.bca.exist())
            p.tab(5).text(v.name).text(": no BCa interval: ").text(v.bca.why).text(".").endl();
    }
    p.tab(5).text("Estimate: the whole cohort. Mean and SE over the B samples. Percentile and BCa: 95% intervals.").endl();
    p.line(" ");
}

std::optional<FinitePredationRate> runStep3aOnLifeTable(CohortStore& s, const LifeTable& t, Dialogs& dialogs)
{
    const SasdFile file10A = parseSasdFile(lifeTableSasdFile(s, t, true), SasdVariant::File10A, s.MaxAge, s.StageCount,
                                           s.CohortSize, fileNameOf(s.OutputBase + kFile10ASuffix));
    FinitePredationRateOptions step;
    step.file = SasdVariant::File10A;
    step.read = &file10A;
    return runFinitePredationRate(s, step, dialogs);
}

LifeTableAnalysis runLifeTableAnalysis(CohortStore& s, const LifeTableAnalysisOptions& o, Dialogs& dialogs,
                                       const BootstrapControl& control)
{
    if (o.bootstrap && (o.bootstrap->B < kMinBootCount || o.bootstrap->B > kMaxBootCount))
        throw std::invalid_argument("bootstrap of the life table: B must be 2..100000");
    // Every file of the analysis is put in place at its end, or none.
    OutputCommand command;
    const FecundityFile f = readFecundityFile(o.fecundityFile, s);
    const EggSchedule e = makeEggSchedule(s, f);
    if (o.bootstrap && !e.anyEggs())
        throw ProgramEnds(kLifeTableTitle, kNoEggsNoBootstrap);
    LifeTableAnalysis a;
    a.table = computeLifeTable(s, f, e);
    const LifeTable& t = a.table;
    writeLifeTableDataFiles(s, t);

    if (t.stable) {
        a.predation = runStep3aOnLifeTable(s, t, dialogs);
        if (o.stableTables)
            writeStableAgeStageTables(s);
    } else {
        dialogs.messageBox(kNoEggsMessage, Buttons::OK, kLifeTableTitle);
    }

    if (o.bootstrap) {
        const int B = o.bootstrap->B;
        const std::uint64_t seed = control.seed ? *control.seed : seedFromClock();
        std::optional<LifeTableSamples> samples =
            drawLifeTableSamples(e, t, B, seed, workerThreads(control.threads), control.cancel);
        if (!samples) {
            a.bootstrap = BootstrapRun{};
            a.bootstrap->outcome = BootstrapOutcome::Cancelled;
            return a;
        }
        a.redrawn = samples->redrawn;
        writeLifeTableFile11(s.OutputBase + "_11_Boot_samples.txt", samples->file, s.DateText);
        const std::vector<double> R0 = rowsOf(samples->file.BootR0), lambda = rowsOf(samples->file.BootLambda);
        BootstrapOptions boot;
        boot.detailed = o.bootstrap->detailed;
        boot.sameSamples = true;
        boot.samples = &samples->file;
        boot.normalCurves = o.bootstrap->normalCurves;
        boot.completionMessage = false; // shown once the report is in place too
        a.bootstrap = runBootstrap(s, boot, dialogs, control);
        if (a.bootstrap->outcome != BootstrapOutcome::Completed)
            return a;
        s.BootSeed = seed;
        const LifeTableJackknife jack = lifeTableJackknife(e, *t.parameters.inverseLambdaU);
        const LifeTableParameters& p = t.parameters;
        a.intervals = {
            parameterInterval("r", orNone(p.r), rowsOf(samples->r), jack.r),
            parameterInterval("lambda", orNone(p.lambda), lambda, jack.lambda),
            parameterInterval("R0", p.R0, R0, jack.R0),
            parameterInterval("T", orNone(p.T), rowsOf(samples->T), jack.T),
            parameterInterval("GRR", p.GRR, rowsOf(samples->GRR), jack.GRR),
        };
    }

    Printer p;
    printLifeTableReport(p, s, t);
    if (!a.intervals.empty())
        printLifeTableBootstrap(p, a.intervals, o.bootstrap->B, a.redrawn);
    writeOutputFile(s.OutputBase + kLifeTableReportSuffix, p.bytes());
    command.complete();
    if (a.bootstrap && a.bootstrap->outcome == BootstrapOutcome::Completed)
        showCompletionMessage(dialogs);
    return a;
}

} // namespace kolmar
