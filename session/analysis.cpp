// SPDX-License-Identifier: GPL-3.0-or-later
#include "session/analysis.h"

#include "predation/finite_predation_rate.h"
#include "session/answers.h"
#include "predation/stable_age_stage_tables.h"
#include "store/errors.h"
#include "store/output_files.h"
#include "store/print_layout.h"

namespace kolmar::session {

namespace {

std::string rounded4(double v) { return displayNumber(roundTo(v, 4)); }

} // namespace

bool stepsGiven(const AnalysisOptions& o)
{
    return !o.sasd.empty() || !o.sasd10a.empty();
}

StepState plannedSteps(const AnalysisOptions& o)
{
    StepState steps;
    steps.dataFileOpened();
    steps.basicRunDone();
    if (stepsGiven(o))
        steps.stepRead();
    if (!o.fecundity.empty())
        steps.lifeTableRead(true);
    return steps;
}

bool sameSamples(const AnalysisOptions& o)
{
    return o.bootstrap && plannedSteps(o).bootstrapSamples(o.bootstrap->sameSamples) != BootSamples::Own;
}

BootstrapAnswers bootstrapAnswersOf(const TypedBootstrapAnswers& t, const AnalysisOptions& o)
{
    BootstrapAnswers b;
    b.sameSamples = t.sameSamples;
    b.detailed = t.detailed;
    const BootSamples samples = plannedSteps(o).bootstrapSamples(t.sameSamples);
    if (samples != BootSamples::Own) {
        b.file11 = t.file11;
        b.normalCurves = t.normalCurves && (samples == BootSamples::LifeTable || stepsGiven(o));
    }
    if (samples != BootSamples::File11) {
        if (!t.replicates.empty())
            b.replicates = replicatesAnswer(t.replicates);
        if (!t.sampleSize.empty() && t.sampleSize != "0")
            b.sampleSize = sampleSizeAnswer(t.sampleSize);
        if (!t.seed.empty())
            b.seed = seedAnswer(t.seed);
    }
    return b;
}

std::optional<FaultDetail> analysisFault(const AnalysisOptions& o)
{
    if (!o.fecundity.empty()) {
        if (stepsGiven(o))
            return FaultDetail(Fault::FecundityWithSteps);
        if (o.bootstrap && !o.bootstrap->sameSamples)
            return FaultDetail(Fault::FecundityOwnSamples);
        if (o.bootstrap && !o.bootstrap->file11.empty())
            return FaultDetail(Fault::FecundityWithFile11);
        if (o.bootstrap && o.bootstrap->sampleSize != 0)
            return FaultDetail(Fault::FecunditySampleSize);
        return std::nullopt;
    }
    if (o.bootstrap) {
        const bool same = sameSamples(o);
        if (same && o.bootstrap->file11.empty())
            return FaultDetail(stepsGiven(o) ? Fault::StepsNeedFile11 : Fault::SameSamplesNeedFile11);
        if (!same && !o.bootstrap->file11.empty())
            return FaultDetail(Fault::File11WithoutSame);
        if (o.bootstrap->normalCurves && !stepsGiven(o))
            return FaultDetail(Fault::NormalCurvesNeedStep);
    }
    if (o.stableTables && !stepsGiven(o))
        return FaultDetail(Fault::StableTablesNeedStep);
    return std::nullopt;
}

void openAndRunBasic(CohortStore& s, const std::string& dataFile, double timeUnit, bool flow,
                     RecordingDialogs& dialogs)
{
    Session session(s);
    session.openDataFile(dataFile, timeUnit, flow, dialogs);
    session.basicRun();
}

BootstrapResult bootstrapResultOf(const CohortStore& s, BootstrapRun run, bool sameSamples)
{
    BootstrapResult result;
    result.sameSamples = sameSamples;
    result.run = std::move(run);
    result.seed = s.BootSeed;
    result.meanC0 = rounded4(s.BootC0Mean);
    result.seC0 = rounded4(s.BootC0SE);
    return result;
}

namespace {

// Step 4 with its answers given, after the Basic Run (and the steps).
BootstrapResult runBootstrapStep(Session& session, const BootstrapAnswers& a, RecordingDialogs& dialogs,
                                 const BootstrapControl& control)
{
    const bool same = session.bootstrapSamples(a.sameSamples) == BootSamples::File11;
    BootstrapOptions options;
    options.detailed = a.detailed;
    options.sameSamples = same;
    if (same)
        options.file11 = a.file11;
    else
        options.ownSamples = SampleCounts{a.replicates, a.sampleSize != 0 ? a.sampleSize : session.store().CohortSize};
    if (session.store().SasdRead)
        options.normalCurves = a.normalCurves;
    BootstrapControl c = control;
    c.seed = a.seed;
    BootstrapRun run = session.bootstrap(options, dialogs, c);
    switch (run.outcome) {
    case BootstrapOutcome::Completed:
        break;
    case BootstrapOutcome::Cancelled:
        throw Cancelled();
    case BootstrapOutcome::FileRejected:
        throw ProgramEnds(kBootFileErrorTitle, run.message, run.where);
    default:
        throw NotCarriedOut("the bootstrap did not run");
    }
    return bootstrapResultOf(session.store(), std::move(run), same);
}

// The life table from the fecundity file of o, step 3a on its file 10A, the
// stable tables and the bootstrap of o on the samples Kolmar draws.
LifeTableAnalysis runLifeTable(Session& session, const AnalysisOptions& o, RecordingDialogs& dialogs,
                               const BootstrapControl& control)
{
    LifeTableAnalysisOptions options;
    options.fecundityFile = o.fecundity;
    options.stableTables = o.stableTables;
    BootstrapControl c = control;
    if (o.bootstrap) {
        options.bootstrap = LifeTableBootstrapOptions{o.bootstrap->replicates, o.bootstrap->detailed,
                                                      o.bootstrap->normalCurves};
        c.seed = o.bootstrap->seed;
    }
    LifeTableShown shown = session.lifeTable(options, dialogs, c);
    if (!shown.analysis)
        throw ProgramEnds(shown.faultTitle, shown.faultText, shown.faultWhere);
    return std::move(*shown.analysis);
}

} // namespace

AnalysisResult runAnalysis(const AnalysisOptions& o, RecordingDialogs& dialogs, const BootstrapControl& control,
                           const AnalysisEvents& events)
{
    if (const auto fault = analysisFault(o))
        throw RefusedAnswer(*fault);
    OutputCommand command;
    CohortStore s;
    Session session(s);
    AnalysisResult result;
    session.openDataFile(o.dataFile, o.timeUnit, o.flow, dialogs);
    result.headline = session.basicRun().headline;
    if (events.basicRunDone)
        events.basicRunDone(result.headline);
    for (const auto& [variant, path] : {std::pair{SasdVariant::File10, &o.sasd}, std::pair{SasdVariant::File10A, &o.sasd10a}}) {
        if (path->empty())
            continue;
        result.steps.push_back(StepResult{variant, session.step(variant, *path, dialogs).rate});
        if (events.stepDone)
            events.stepDone(result.steps.back());
    }
    if (!o.fecundity.empty()) {
        result.lifeTable = runLifeTable(session, o, dialogs, control);
        if (events.lifeTableDone)
            events.lifeTableDone(s, *result.lifeTable);
        s.Flow.close();
        command.complete();
        return result;
    }
    if (o.stableTables)
        writeStableAgeStageTables(s);
    if (events.stepsDone)
        events.stepsDone(s);
    if (o.bootstrap) {
        result.bootstrap = runBootstrapStep(session, *o.bootstrap, dialogs, control);
        if (events.bootstrapDone)
            events.bootstrapDone(s, *result.bootstrap);
    }
    s.Flow.close();
    command.complete();
    return result;
}

} // namespace kolmar::session
