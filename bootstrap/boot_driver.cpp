// SPDX-License-Identifier: GPL-3.0-or-later
#include "bootstrap/boot_driver.h"

#include "store/output_file_names.h"

#include <cmath>
#include <ctime>
#include <stdexcept>

#include "bootstrap/boot_data_files.h"
#include "bootstrap/boot_file11.h"
#include "bootstrap/boot_frequency.h"
#include "bootstrap/boot_pool.h"
#include "bootstrap/boot_statistics.h"
#include "bootstrap/parallel_tasks.h"
#include "bootstrap/sampling.h"
#include "bootstrap/same_samples.h"
#include "predation/stable_age_stage_tables.h"
#include "store/print_layout.h"
#include "store/errors.h"
#include "store/output_files.h"

namespace kolmar {

// Runs the bootstrap from the first question to the last file. cmdBootstrapClick turns the
// dialogs' answers into BootstrapOptions and hands them to runBootstrap, which can also be called
// directly. The samples come either from file no. 11 or from a seed, and that choice decides where
// B and n come from, which parameters are computed and which report is written. The order matters:
// the pool is drawn up before the replicates, the run state enters the store only when they have
// all completed, and BootDone is set last, once the files are in place. The text helpers serve the
// dialogs and the page.
std::string detailedResultsPrompt()
{
    return "Do you need the table of all bootstrap results?\n"
           "\n"
           "Yes: Detailed results will be saved. It will take a lot of disk space.\n"
           "No: Simple results will be saved. In general, you choose \"No\".\n"
           "Cancel: You don't want to run bootstrap now. If you forget run Step 3 or 3a, you can do it.\n";
}

std::string sameSamplesPrompt()
{
    return "Do you want to use the same bootstrap samples (1=Yes, 2=No)\n"
           "If you choose \"Yes\", you must open the file no.. 11 from your life table folder\n"
           "\n"
           "If you went through step 3, you will be suggested to use the same bootstrap samples (even you enter 2).";
}

// A Qp that is not finite shows as "-". The second argument of roundTo drops from 3 to 2 only
// above 10000, so 10000 itself still gets 3.
std::string qpTextBox(double qp)
{
    if (!std::isfinite(qp))
        return "-";
    return displayNumber(roundTo(qp, qp > 10000 ? 2 : 3));
}

// Takes Qp, not Pc, and inverts it here; a zero Qp is caught before the division and shows as "-".
// Qp = 8 gives 0.125, rounded with 5; Qp = 0.5 gives 2, rounded with 2.
std::string pcTextBox(double qp)
{
    if (!std::isfinite(qp) || qp == 0)
        return "-";
    const double pc = 1 / qp;
    return displayNumber(roundTo(pc, pc > 1 ? 2 : 5));
}

// The unit is chosen on the rounded seconds but the figure is worked out from the unrounded ones.
// 119.4 rounds to 119 and stays in seconds; 119.6 rounds to 120 and shows as 1.99 min.
std::string progressLabel(int B, int d, double estimatedTime)
{
    std::string estimate;
    const double whole = roundEven(estimatedTime);
    if (whole <= 119)
        estimate = displayNumber(roundTo(estimatedTime, 2)) + " sec.";
    else if (whole <= 3599)
        estimate = displayNumber(roundTo(estimatedTime / 60, 2)) + " min.";
    else
        estimate = displayNumber(roundTo(estimatedTime / 3600, 2)) + " hr.";
    return "Bootstrap is running.  Please wait!\nAssigned B =" + plainForm(B) + "\n" + plainForm(d) +
           " completed.\nEstimated total time: " + estimate;
}

std::string generalDateTime()
{
    const std::time_t now = std::time(nullptr);
    // The two platforms' calls take the same two pointers in opposite order.
    std::tm local{};
#ifdef _WIN32
    localtime_s(&local, &now);
#else
    localtime_r(&now, &local);
#endif
    // Twelve-hour clock: hours 0 and 12 both show as 12, and 13 as 1. AM or PM is taken from the
    // untouched tm_hour.
    const int hour = local.tm_hour % 12 == 0 ? 12 : local.tm_hour % 12;
    char buf[64];
    std::snprintf(buf, sizeof buf, "%d/%d/%d %d:%02d:%02d %s", local.tm_mon + 1, local.tm_mday,
                  local.tm_year + 1900, hour, local.tm_min, local.tm_sec, local.tm_hour < 12 ? "AM" : "PM");
    return buf;
}

namespace {

std::optional<int> wholeAnswer(const std::optional<std::string>& answer, int low, int high)
{
    return askedWholeNumber(answer ? *answer : std::string(), low, high);
}

void goodJob(Dialogs& dialogs) { dialogs.messageBox(kGoodJobPrompt, Buttons::OKCancel, kGoodJobTitle); }

// The flow lines of the replicates, in replicate order.
void replicateFlow(CohortStore& s, bool same, bool psi, int B)
{
    // Spares the loop over what may be 100000 replicates when no flow is recorded.
    if (!s.FlowRecordOn)
        return;
    // Called once the engine has returned, so the lines come out in replicate order whatever order
    // the threads worked in. The four life table routines are logged for the first replicate only:
    // B = 3 with psi gives 3 + 4 + 3 = 10 lines.
    for (int d = 1; d <= B; ++d) {
        s.flow(same ? "BootstrapSameAsLifeTable" : "Bootstrap");
        if (d == 1)
            for (const char* routine : {"life01Boot", "life03Boot", "life04Boot", "life05Boot"})
                s.flow(routine);
        if (psi)
            s.flow("CalculateSASD2");
    }
}

} // namespace

// Rounds first and tests the range afterwards: with 1..290, 290.4 is taken as 290 and 290.6 is
// refused. An answer without a leading number counts as 0, which every range used here refuses.
std::optional<int> askedWholeNumber(const std::string& answer, int low, int high)
{
    const double v = roundEven(leadingNumber(answer).value_or(0));
    // Tested while still a double, so a huge number is refused before the conversion to int could
    // overflow.
    if (v < low || v > high)
        return std::nullopt;
    return static_cast<int>(v);
}

// An answer out of range brings the same question back with the default filled in; only Cancel
// leaves without a number.
std::optional<int> askBootCount(Dialogs& dialogs)
{
    for (;;) {
        const auto answer = dialogs.inputBox(kBootCountPrompt, kBootCountTitle, std::to_string(kDefaultBootCount));
        if (!answer)
            return std::nullopt;
        if (const auto v = wholeAnswer(answer, kMinBootCount, kMaxBootCount))
            return *v;
    }
}

// Cancel at either question gives up both counts. A refused n repeats only its own question, so
// the B already given is kept.
std::optional<SampleCounts> askSampleCounts(const CohortStore& s, Dialogs& dialogs)
{
    SampleCounts counts;
    const std::optional<int> B = askBootCount(dialogs);
    if (!B)
        return std::nullopt;
    counts.B = *B;
    for (;;) {
        const auto answer = dialogs.inputBox(kSampleSizePrompt, kSampleSizeTitle, plainForm(s.CohortSize));
        if (!answer)
            return std::nullopt;
        if (const auto v = wholeAnswer(answer, 1, kMaxSampleSize)) {
            counts.n = *v;
            return counts;
        }
    }
}

// The store is const here, so a Cancel at any of the questions leaves it as it was.
std::optional<BootstrapOptions> askBootstrapQuestions(const CohortStore& s, Dialogs& dialogs)
{
    BootstrapOptions options;
    const Answer detailed = dialogs.messageBox(detailedResultsPrompt(), Buttons::YesNoCancel, kDetailedResultsTitle);
    if (detailed == Answer::Cancel)
        return std::nullopt;
    options.detailed = detailed == Answer::Yes;
    // Cancel ends the bootstrap here; an empty answer is "own samples".
    const auto answer = dialogs.inputBox(sameSamplesPrompt(), kSameSamplesTitle, s.SasdRead ? "1" : "2");
    if (!answer)
        return std::nullopt;
    // Only a leading number equal to 1 asks for the same samples; 2, any other number or plain
    // text means own samples.
    options.sameSamples = leadingNumber(*answer).value_or(0) == 1;
    // The answer alone does not decide, as SasdRead goes in too. runBootstrap makes the same call,
    // so the file is asked for exactly when the run will want it.
    if (takesFile11Samples(options.sameSamples, s.SasdRead)) {
        options.file11 = dialogs.openFile(kOpenFile11Title);
        if (options.file11.empty())
            return std::nullopt;
    }
    return options;
}

void showCompletionMessage(Dialogs& dialogs) { goodJob(dialogs); }

BootstrapRun cmdBootstrapClick(CohortStore& s, Dialogs& dialogs, const BootstrapControl& control)
{
    // Tested before the questions, so a finished bootstrap opens no dialog. runBootstrap tests
    // again for callers that come to it directly.
    if (s.BootDone) {
        BootstrapRun done;
        done.outcome = BootstrapOutcome::AlreadyDone;
        return done;
    }
    const std::optional<BootstrapOptions> options = askBootstrapQuestions(s, dialogs);
    if (!options)
        return {};
    return runBootstrap(s, *options, dialogs, control);
}

namespace {

// The life table's samples of file no. 11 read and taken into the store,
// with the Qp and Pc text boxes; false when there is none or it cannot be
// used (its message shown), with run's outcome.
bool takeFile11(CohortStore& s, const BootstrapOptions& options, Dialogs& dialogs, const BootstrapControl& control,
                BootstrapRun& run, BootFile11& file11)
{
    // Samples already in memory win over a path; the file is read only when there are none.
    if (options.samples) {
        file11 = std::move(*options.samples);
    } else if (options.file11.empty()) {
        goodJob(dialogs);
        run.outcome = BootstrapOutcome::NoFile11;
        return false;
    } else {
        // Only BootFileError becomes a message and an outcome; any other exception passes on to
        // the caller.
        try {
            file11 = readBootFile11(options.file11, s.CohortSize, workerThreads(control.threads));
        } catch (const BootFileError& e) {
            run.message = e.what();
            run.where = e.where();
            dialogs.detailedMessageBox(run.message, run.where, Buttons::OK, kBootFileErrorTitle);
            run.outcome = BootstrapOutcome::FileRejected;
            return false;
        }
    }
    useFile11(s, file11);
    // Worked out after useFile11, since the rate is taken from the store.
    const double qp = cohortTransformationRate(s);
    run.qpText = qpTextBox(qp);
    run.pcText = pcTextBox(qp);
    return true;
}

// The pool of the bootstrap. With B known already, the replicates' rows are
// set while the pool is drawn up, on the worker threads (their memory is
// mapped as they are set); a share's run sets only its own rows.
void drawUpPool(CohortStore& s, BootPool& pool, std::optional<int> knownB, int threads, BootReplicates& replicates,
                const ColumnShare& share)
{
    s.flow("InputDataForBootstrap");
    // Without B the rows cannot be sized yet; runBootstrap sizes them once the counts are
    // answered.
    if (!knownB) {
        InputDataForBootstrap(s, pool);
        return;
    }
    replicates.allocate(*knownB, s.StageCount, s.TypeCount);
    // A share's run sets the rows of its own replicates, a whole run 0..B. With B = 10, share 1 of
    // 3 starts at 1 + 10/3 = 4 and ends at 1 + 20/3 - 1 = 6. An empty share gets B + 1..B, which
    // is no row.
    const int first = share.put ? share.first(*knownB) : 0, last = share.put ? share.last(*knownB) : *knownB;
    // Task 0 draws up the pool and task k sets part k - 1, at the same time. The setting of rows
    // must therefore not depend on anything the pool input produces.
    runTasks(workerThreads(threads), 1 + BootReplicates::parts(), [&](std::size_t k) {
        if (k == 0)
            InputDataForBootstrap(s, pool);
        else
            replicates.setPart(static_cast<int>(k) - 1, first, last);
    });
}

// Every file of the bootstrap once the replicates are done, by jobs shared
// out among the threads, the longest first: the confidence intervals, the
// report, the data files; then the frequency of C0. sampleRecord: own
// samples' record, finished with the report.
void writeBootstrapFiles(CohortStore& s, BootstrapRun& run, const ReplicateContext& ctx, ParameterScope scope,
                         const BootstrapControl& control, OutputFile* sampleRecord)
{
    // A share's run makes only its parts of the data files: no intervals, report or frequency. It
    // returns before sampleRecord is touched, which matters because that file was never opened in
    // such a run.
    if (control.share.put) {
        if (scope.qp)
            fillBootQp(run.replicates); // as the report does before the files
        writeBootstrapDataFiles(s, run.replicates, workerThreads(control.threads), {}, control.share);
        return;
    }
    const std::string analyzedOn = control.now ? control.now() : generalDateTime();
    std::vector<FileJob> jobs;
    // Only queued here and run inside writeBootstrapDataFiles, so run.intervals is not filled
    // until that call returns. What the job holds by reference must live until then.
    jobs.push_back([&s, &run, &ctx, scope] {
        run.intervals = confidenceIntervals(s, run.replicates, ctx, scope);
        writeConfidenceIntervals(s.OutputBase + kConfidenceIntervalsSuffix, run.intervals);
    });
    // A null record stands for the samples of file no. 11 and selects the report for them.
    if (!sampleRecord) {
        Boot01Same(s, run.replicates, analyzedOn, &jobs);
    } else {
        Boot01(s, run.replicates, analyzedOn, &jobs);
        sampleRecord->finish();
    }
    writeBootstrapDataFiles(s, run.replicates, workerThreads(control.threads), std::move(jobs), control.share);
    ShowFreqC0(s);
    WriteBootstrapFrequency(s);
}

// After step 3 or 3a: the normal density curves, as answered or asked.
void normalCurves(CohortStore& s, const BootstrapOptions& options, Dialogs& dialogs)
{
    // A preset answer, yes or no, suppresses the question.
    const bool curves = options.normalCurves
                            ? *options.normalCurves
                            : dialogs.messageBox(kNormalCurvePrompt, Buttons::YesNo, kNormalCurveTitle) == Answer::Yes;
    if (curves)
        WriteNormalDensityCurveBegin(s, dialogs);
}

} // namespace

BootstrapRun runBootstrap(CohortStore& s, const BootstrapOptions& options, Dialogs& dialogs,
                          const BootstrapControl& control)
{
    BootstrapRun run;
    if (s.BootDone) {
        run.outcome = BootstrapOutcome::AlreadyDone;
        return run;
    }
    // Checked before the store is changed or a file begun, so the exception leaves both as they
    // were. The dialogs enforce the same limits on typed counts.
    if (const auto& c = options.ownSamples;
        c && (c->B < kMinBootCount || c->B > kMaxBootCount || c->n < 1 || c->n > kMaxSampleSize))
        throw std::invalid_argument("bootstrap: B must be 2..100000 and n 1..290");
    s.TableNo = 0;
    s.PageNo = 0;
    s.DetailedResults = options.detailed;
    s.SameSamples = takesFile11Samples(options.sameSamples, s.SasdRead);
    const bool same = s.SameSamples;
    // The files of the bootstrap are put in place together once all are
    // written; a cancelled or failed bootstrap leaves none.
    OutputCommand command;

    BootFile11 file11;
    if (same && !takeFile11(s, options, dialogs, control, run, file11))
        return run;

    if (s.SasdRead)
        writeStableAgeStageTables(s);

    BootPool pool;
    // B is known up front from the file or from given counts, the file coming first. Otherwise it
    // stays empty until askSampleCounts, and the rows are set after the pool instead of beside it.
    const std::optional<int> knownB = same                ? std::optional<int>(file11.B)
                                      : options.ownSamples ? std::optional<int>(options.ownSamples->B)
                                                           : std::nullopt;
    drawUpPool(s, pool, knownB, control.threads, run.replicates, control.share);
    int B = 0, n = 0;
    if (same) {
        B = file11.B;
        // With the file's samples n is the pool size, so it can be read only after drawUpPool.
        n = pool.PoolSize;
    } else {
        s.flow("BeginBootstrap");
        const std::optional<SampleCounts> counts = options.ownSamples ? options.ownSamples : askSampleCounts(s, dialogs);
        // Cancel here returns before BootDone is set, so the bootstrap can be started again.
        if (!counts)
            return run;
        B = counts->B;
        n = counts->n;
    }

    const bool psi = same && s.SasdRead;
    const ReplicateContext ctx = replicateContext(s, pool, n, same, psi);
    SampleSource source;
    // Exactly one kind of source is filled in: a pointer to the local file11, or a seed with the
    // pool size. file11 must keep its samples until the engine returns.
    if (same) {
        source.file = &file11;
    } else {
        source.seed = control.seed ? *control.seed : seedFromClock();
        source.poolSize = pool.PoolSize;
    }
    // Skipped when drawUpPool has already allocated and set the rows.
    if (!knownB)
        run.replicates.resize(B, s.StageCount, s.TypeCount);
    // The Qp and Pc texts are filled by takeFile11 only, so own samples have none to pass on.
    if (control.started)
        control.started(BootstrapStart{B, n, same, run.qpText, run.pcText});
    EngineSettings settings;
    settings.threads = control.threads;
    settings.progress = control.progress;
    settings.cancel = control.cancel;
    // Own samples: the sample record is written while the replicates run; it
    // is put in place with the other files (a cancelled run discards it).
    // Same samples with their file: it is made the same way.
    OutputFile sampleRecord;
    // In a share's run each block goes to put under the record's path, and no file is opened. The
    // path is held by value because it is a temporary; put is held by reference and belongs to
    // control.
    if (!same && control.share.put) {
        settings.sampleRecord = [&put = control.share.put, path = s.OutputBase + kBootSamplesSuffix](
                                    std::string_view block) { put(path, block); };
    } else if (!same) {
        sampleRecord.open(s.OutputBase + kBootSamplesSuffix);
        settings.sampleRecord = [&sampleRecord](std::string_view block) { sampleRecord.write(block); };
    } else if (options.samplesFile) {
        // The file is built as head, blocks, then tail. blockText supplies the text of replicates
        // first..last, which is why it needs file11.
        sampleRecord.open(options.samplesFile->path);
        sampleRecord.write(options.samplesFile->head);
        settings.sampleRecord = [&sampleRecord](std::string_view block) { sampleRecord.write(block); };
        settings.blockText = [&options, &file11](std::string& piece, int first, int last) {
            options.samplesFile->samples(piece, file11, first, last);
        };
    }
    // A replacement engine gets the same arguments and must honour the same settings, including
    // the sample record and cancel.
    const EngineResult done = control.replicates ? control.replicates(ctx, source, run.replicates, settings)
                                                 : runReplicates(ctx, source, run.replicates, settings);
    run.seconds = done.seconds;
    // The tail goes on only after the last block of a completed run. The record of own samples is
    // finished in writeBootstrapFiles instead.
    if (done.completed && same && options.samplesFile) {
        sampleRecord.write(options.samplesFile->tail);
        sampleRecord.finish();
    }
    // The samples of file no. 11 are used up: their memory goes before the files are made.
    decltype(file11.FileSample)().swap(file11.FileSample);
    // Leaves before the pool header, counts and seed reach the store, and drops the partly filled
    // replicates.
    if (!done.completed) {
        run.replicates = BootReplicates();
        run.outcome = BootstrapOutcome::Cancelled;
        return run;
    }

    // Every replicate is done: the run state, then the files.
    adoptPoolHeader(s, pool);
    s.SampleSize = n;
    s.BootCount = B;
    // 0 marks a run that drew nothing itself; otherwise the seed used is kept, even when it came
    // from the clock.
    s.BootSeed = same ? 0 : source.seed;
    replicateFlow(s, same, psi, B);

    // Qp needs the file's samples; ψ needs those and SasdRead as well.
    writeBootstrapFiles(s, run, ctx, {.qp = same, .psi = psi}, control, same ? nullptr : &sampleRecord);
    // Must come after the last file of the bootstrap: an earlier return or exception skips it, and
    // BootDone then stays unset too.
    command.complete();
    s.BootDone = true;
    if (control.filesWritten)
        control.filesWritten();
    // Asked after the files are in place, so a waiting dialog does not hold them back.
    if (s.SasdRead)
        normalCurves(s, options, dialogs);
    if (options.completionMessage)
        goodJob(dialogs);
    run.outcome = BootstrapOutcome::Completed;
    return run;
}

} // namespace kolmar
