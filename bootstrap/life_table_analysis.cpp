// SPDX-License-Identifier: GPL-3.0-or-later
#include "bootstrap/life_table_analysis.h"

#include <cmath>
#include <stdexcept>

#include "bootstrap/boot_engine.h"
#include "bootstrap/life_table_samples.h"
#include "bootstrap/life_table_samples_file.h"
#include "bootstrap/sampling.h"
#include "input/item_reader.h"
#include "population/egg_schedule.h"
#include "population/fecundity_file.h"
#include "population/life_table_files.h"
#include "population/life_table_parameter_table.h"
#include "predation/sasd_file.h"
#include "predation/stable_age_stage_tables.h"
#include "store/errors.h"
#include "store/output_file_names.h"
#include "store/output_files.h"

namespace kolmar {

namespace {

std::vector<double> rowsOf(const std::vector<double>& v) { return {v.begin() + 1, v.end()}; }

double orNone(const std::optional<double>& v) { return v ? *v : kNoValue; }

void checkBootCount(const LifeTableAnalysisOptions& o)
{
    if (o.bootstrap && (o.bootstrap->B < kMinBootCount || o.bootstrap->B > kMaxBootCount))
        throw std::invalid_argument("bootstrap of the life table: B must be 2..100000");
}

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
    for (const ParameterInterval& v : intervals) {
        const LifeTableParameterInfo* info = lifeTableParameter(v.name);
        const int decimals = info ? info->decimals : 4;
        const auto value = [&p, decimals](double x) {
            if (std::isfinite(x))
                p.rounded(x, decimals);
            else
                p.missing();
        };
        p.tab(5).text(v.name).tab(14);
        value(v.estimate);
        p.tab(26);
        value(v.mean);
        p.tab(38);
        value(v.se);
        p.tab(48).text(intervalText(v.percentile, decimals)).tab(70).text(intervalText(v.bca, decimals)).endl();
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

std::optional<FinitePredationRate> runStep3aOnCohortLifeTable(CohortStore& s, const CohortLifeTable& cohort, bool needEggs,
                                                              Dialogs& dialogs)
{
    if (needEggs && !cohort.eggs.anyEggs())
        throw ProgramEnds(kLifeTableTitle, kNoEggsNoBootstrap);
    if (cohort.table.stable)
        return runStep3aOnLifeTable(s, cohort.table, dialogs);
    dialogs.messageBox(kNoEggsMessage, Buttons::OK, kLifeTableTitle);
    return std::nullopt;
}

CohortLifeTable readCohortLifeTable(const CohortStore& s, const std::string& fecundityFile)
{
    const FecundityFile f = readFecundityFile(fecundityFile, s);
    CohortLifeTable c;
    c.eggs = makeEggSchedule(s, f);
    c.table = computeLifeTable(s, f, c.eggs);
    return c;
}

LifeTableAnalysis runLifeTableAnalysis(CohortStore& s, const LifeTableAnalysisOptions& o, Dialogs& dialogs,
                                       const BootstrapControl& control)
{
    checkBootCount(o);
    return runLifeTableAnalysis(s, readCohortLifeTable(s, o.fecundityFile), o, dialogs, control);
}

LifeTableAnalysis runLifeTableAnalysis(CohortStore& s, const CohortLifeTable& cohort, const LifeTableAnalysisOptions& o,
                                       Dialogs& dialogs, const BootstrapControl& control)
{
    checkBootCount(o);
    // Every file of the analysis is put in place at its end, or none.
    OutputCommand command;
    const EggSchedule& e = cohort.eggs;
    LifeTableAnalysis a;
    a.predation = runStep3aOnCohortLifeTable(s, cohort, o.bootstrap.has_value(), dialogs);
    a.table = cohort.table;
    a.eggs = cohort.eggs;
    const LifeTable& t = a.table;
    writeLifeTableDataFiles(s, t);
    if (t.stable && o.stableTables)
        writeStableAgeStageTables(s);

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
        // The samples' values, kept before the bootstrap takes over the file.
        std::vector<std::vector<double>> values;
        for (const LifeTableParameterInfo& info : kLifeTableParameterTable)
            if (info.bootstrapped)
                values.push_back(rowsOf(samplesOf(*samples, info.id)));
        BootstrapOptions boot;
        boot.detailed = o.bootstrap->detailed;
        boot.sameSamples = true;
        boot.samples = &samples->file;
        boot.samplesFile = lifeTableSamplesFile(s.OutputBase + kBootSamplesSuffix, samples->file, s.DateText);
        boot.normalCurves = o.bootstrap->normalCurves;
        boot.completionMessage = false; // shown once the report is in place too
        a.bootstrap = runBootstrap(s, boot, dialogs, control);
        if (a.bootstrap->outcome != BootstrapOutcome::Completed)
            return a;
        s.BootSeed = seed;
        const LifeTableJackknife jack = lifeTableJackknife(e, *t.parameters.inverseLambdaU);
        std::size_t k = 0;
        for (const LifeTableParameterInfo& info : kLifeTableParameterTable)
            if (info.bootstrapped)
                a.intervals.push_back(parameterInterval(info.symbol, orNone(lifeTableValue(t, info.id)), values[k++],
                                                        jackknifeOf(jack, info.id)));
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
