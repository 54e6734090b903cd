// SPDX-License-Identifier: GPL-3.0-or-later
#include "session/session.h"

#include "bootstrap/boot_file11.h"
#include "population/fecundity_file.h"
#include "session/new_analysis.h"
#include "session/refusals.h"
#include "store/errors.h"
#include "tools/precision_change.h"
#include "tools/stage_grouping.h"
#include "tools/time_unit_split.h"

namespace kolmar::session {

namespace {

// A front end asked for a bootstrap on other samples than the steps decide.
constexpr const char* kOtherSamples = "the bootstrap takes the samples that the steps decide";

} // namespace

OpenDataFileResult Session::openDataFile(Dialogs& dialogs)
{
    OpenDataFileResult result = kolmar::openDataFile(store_, dialogs);
    if (result.outcome == OpenOutcome::ReportOpened)
        steps_.dataFileOpened();
    return result;
}

void Session::openDataFile(const std::string& dataFile, double timeUnit, bool flow, Dialogs& dialogs)
{
    OpenDataFileOptions open;
    open.flowRecord = flow;
    open.timeUnit = timeUnit;
    open.dataFile = dataFile;
    if (kolmar::openDataFile(store_, open, dialogs).outcome != OpenOutcome::ReportOpened)
        throw NotCarriedOut("the data file was not opened");
    steps_.dataFileOpened();
}

BasicRunShown Session::basicRun()
{
    BasicRunShown shown;
    shown.computed = !store_.BasicRunDone;
    BasicRun(store_);
    steps_.basicRunDone();
    shown.headline = headlineValues(store_);
    return shown;
}

StepShown Session::stepShown(const FinitePredationRate& rate)
{
    steps_.stepRead();
    return StepShown{rate, finitePredationRateTexts(store_)};
}

std::optional<StepShown> Session::step(SasdVariant variant, Dialogs& dialogs)
{
    const std::optional<FinitePredationRate> rate =
        variant == SasdVariant::File10A ? runStep3a(store_, dialogs) : runStep3(store_, dialogs);
    if (!rate)
        return std::nullopt;
    return stepShown(*rate);
}

StepShown Session::step(SasdVariant variant, const std::string& path, RecordingDialogs& dialogs)
{
    const auto rate = runFinitePredationRate(store_, {variant, path}, dialogs);
    if (!rate)
        throw ProgramEnds(kSasdErrorTitle, dialogs.noticeText("The file could not be used."),
                          dialogs.lastNoticeDetail());
    return stepShown(*rate);
}

LifeTableShown Session::lifeTable(const LifeTableAnalysisOptions& options, Dialogs& dialogs,
                                  const BootstrapControl& control)
{
    LifeTableShown shown;
    CohortLifeTable read;
    try {
        read = readCohortLifeTable(store_, options.fecundityFile);
    } catch (const ProgramEnds& e) {
        if (e.title() != kFecundityErrorTitle)
            throw;
        shown.faultTitle = e.title();
        shown.faultText = e.text();
        shown.faultWhere = e.where();
        return shown;
    }
    LifeTableAnalysis a = runLifeTableAnalysis(store_, read, options, dialogs, control);
    if (a.bootstrap && a.bootstrap->outcome == BootstrapOutcome::Cancelled)
        throw Cancelled();
    if (a.bootstrap && a.bootstrap->outcome != BootstrapOutcome::Completed)
        throw NotCarriedOut("the bootstrap did not run");
    lifeTable_ = std::move(read);
    lifeTableIntervals_.clear();
    steps_.lifeTableRead(a.predation.has_value());
    if (a.bootstrap)
        steps_.bootstrapDone();
    shown.headline = lifeTableHeadline(a.table);
    if (a.predation)
        shown.texts = finitePredationRateTexts(store_);
    shown.analysis = std::move(a);
    return shown;
}

void Session::closeAnalysis()
{
    // The steps start again even when the flow record cannot be put in place.
    steps_ = StepState{};
    lifeTable_.reset();
    lifeTableIntervals_.clear();
    kolmar::session::closeAnalysis(store_);
}

std::optional<BootstrapOptions> Session::askBootstrap(Dialogs& dialogs) const
{
    const bool file11 = bootstrapSamples() == BootSamples::File11;
    BootstrapOptions options;
    const Answer detailed = dialogs.messageBox(detailedResultsPrompt(), Buttons::YesNoCancel, kDetailedResultsTitle);
    if (detailed == Answer::Cancel)
        return std::nullopt;
    options.detailed = detailed == Answer::Yes;
    // Cancel ends the bootstrap here; an empty answer is "own samples".
    const auto answer = dialogs.inputBox(sameSamplesPrompt(), kSameSamplesTitle, file11 ? "1" : "2");
    if (!answer)
        return std::nullopt;
    options.sameSamples = leadingNumber(*answer).value_or(0) == 1;
    if (bootstrapSamples(options.sameSamples) == BootSamples::File11) {
        options.file11 = dialogs.openFile(kOpenFile11Title);
        if (options.file11.empty())
            return std::nullopt;
    }
    return options;
}

std::optional<LifeTableBootstrapOptions> Session::askLifeTableBootstrap(Dialogs& dialogs) const
{
    const Answer detailed = dialogs.messageBox(detailedResultsPrompt(), Buttons::YesNoCancel, kDetailedResultsTitle);
    if (detailed == Answer::Cancel)
        return std::nullopt;
    const std::optional<int> B = askBootCount(dialogs);
    if (!B)
        return std::nullopt;
    LifeTableBootstrapOptions options;
    options.B = *B;
    options.detailed = detailed == Answer::Yes;
    return options;
}

BootstrapRun Session::bootstrap(BootstrapOptions options, Dialogs& dialogs, const BootstrapControl& control)
{
    const BootSamples samples = bootstrapSamples(options.sameSamples);
    if (samples == BootSamples::LifeTable)
        throw NotCarriedOut(kOtherSamples);
    options.sameSamples = samples == BootSamples::File11;
    BootstrapRun run = runBootstrap(store_, options, dialogs, control);
    if (run.outcome == BootstrapOutcome::Completed)
        steps_.bootstrapDone();
    return run;
}

LifeTableAnalysis Session::lifeTableBootstrap(const LifeTableBootstrapOptions& boot, Dialogs& dialogs,
                                              const BootstrapControl& control)
{
    if (!lifeTable_ || bootstrapSamples() != BootSamples::LifeTable)
        throw NotCarriedOut(kOtherSamples);
    LifeTableAnalysisOptions options;
    options.bootstrap = boot;
    LifeTableAnalysis a = runLifeTableAnalysis(store_, *lifeTable_, options, dialogs, control);
    if (a.bootstrap && a.bootstrap->outcome == BootstrapOutcome::Completed) {
        steps_.bootstrapDone();
        lifeTableIntervals_ = a.intervals;
    }
    return a;
}

CompareResult Session::compare(const CompareOptions& options, const CompareProgress& progress,
                               const std::atomic<bool>* cancel)
{
    return compareTreatments(options, progress, cancel);
}

std::string Session::fecundityTemplate(const std::string& dataFile, double timeUnit)
{
    CohortStore s;
    return writeFecundityTemplateFor(s, dataFile, timeUnit);
}

std::optional<std::string> Session::groupStages(Dialogs& dialogs)
{
    return cmdGroup_Click(store_, dialogs);
}

std::optional<std::string> Session::changePrecision(Dialogs& dialogs)
{
    return WriteDataFileofDiffDecimals(store_, dialogs);
}

std::optional<std::string> Session::splitTimeUnit(Dialogs& dialogs)
{
    return cmd1TtoXt_Click(store_, dialogs);
}

} // namespace kolmar::session
