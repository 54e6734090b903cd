// SPDX-License-Identifier: GPL-3.0-or-later
// Step 4 on a 290-individual cohort with long lives (ages up to 575),
// B = 100000 samples of n = 290, every report and data file:
//   BootstrapOwn       own samples (with the 150 MB sample record)
//   BootstrapSamePsi   the life table's samples of file no. 11 after step 3,
//                      with the stable projection and ψ of every sample
// on 1 and 2 worker threads, and their floors: the same reports and data
// files written from values computed beforehand (the sample record formatted
// from stored samples), i.e. the formatting and writing alone; and parts of
// them: the replicates alone, the confidence intervals, two quantiles of
// B values, the reading of file no. 11.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <stdexcept>

#include "bootstrap/boot_data_files.h"
#include "bootstrap/boot_engine.h"
#include "bootstrap/boot_file11.h"
#include "bootstrap/boot_pool.h"
#include "bootstrap/boot_driver.h"
#include "bootstrap/boot_frequency.h"
#include "bootstrap/boot_statistics.h"
#include "bootstrap/confidence_intervals.h"
#include "bootstrap/file11_items.h"
#include "bootstrap/sampling.h"
#include "input/item_reader.h"
#include "input/open_data_file.h"
#include "consumption/basic_run.h"
#include "predation/finite_predation_rate.h"
#include "store/print_layout.h"
#include "bench_file11.h"
#include "report_boxes.h"
#include "support/cohort_generator.h"
#include "support/companion_files.h"

namespace {

using namespace kolmar;

// Times step 4 on one prepared cohort, both as a whole and in parts: reading file no. 11,
// computing the replicates alone, and writing the files alone. The benchmarks are thin wrappers
// whose flag chooses between own samples and the samples of file no. 11. They share the stores
// that prepared() builds once per flag and hands out as const, so a benchmark that runs step 4
// works on its own copy. Preparation happens before the timed loops, and a failed step throws
// instead of yielding a figure.
constexpr int kB = 100000;
constexpr int kN = 290;

std::filesystem::path benchFolder(const char* name)
{
    auto dir = std::filesystem::temp_directory_path() / "kolmar-bench" / name;
    std::filesystem::create_directories(dir);
    return dir;
}

// The long-lived cohort after step 1 and the Basic Run (and step 3).
struct Prepared {
    CohortStore s;
    std::string file11;
};

// Builds the store for each flag on the first call and returns the same one afterwards. The
// library calls a benchmark function once per argument and repetition, so without the cache the
// cohort, the Basic Run and the 150 MB file would be made again each time.
const Prepared& prepared(bool same)
{
    static std::unique_ptr<Prepared> cache[2];
    auto& slot = cache[same ? 1 : 0];
    if (slot)
        return *slot;
    slot = std::make_unique<Prepared>();
    // Separate folders, because both variants name their data file long290.txt.
    const auto dir = benchFolder(same ? "same" : "own");
    const std::string data = (dir / "long290.txt").string();
    // The stream is a temporary, closed at the end of this statement, so the file is complete
    // before step 1 opens it.
    std::ofstream(data, std::ios::binary) << test::generateCohortText(test::CohortSpec::longLived(1));
    bench::ReportBoxes boxes;
    CohortStore& s = slot->s;
    if (openDataFile(s, bench::stepOne(data), boxes).outcome != OpenOutcome::ReportOpened)
        throw std::runtime_error("step 1 did not open the main report");
    BasicRun(s);
    // Step 3 must follow the Basic Run, since its companion table is derived from the store as
    // that run leaves it.
    if (same) {
        const test::CompanionLifeTable t = test::makeCompanionLifeTable(s, 1);
        const std::string file10 = (dir / "life_10.txt").string();
        std::ofstream(file10, std::ios::binary) << test::companionFile10(t);
        if (!runFinitePredationRate(s, {SasdVariant::File10, file10}, boxes))
            throw std::runtime_error("step 3 failed");
        slot->file11 = (dir / "life_11.txt").string();
        std::ofstream(slot->file11, std::ios::binary) << bench::file11Text(t, kB, kN);
    }
    return *slot;
}

// Runs step 4 on the given store, which it modifies. With file no. 11 no sample counts are set
// here; otherwise B and n come from the constants above.
BootstrapRun runStep4(CohortStore& s, const Prepared& p, bool same, int threads)
{
    BootstrapOptions options;
    options.normalCurves = false;
    if (same) {
        options.sameSamples = true;
        options.file11 = p.file11;
    } else {
        options.ownSamples = SampleCounts{kB, kN};
    }
    BootstrapControl control;
    control.threads = threads;
    control.seed = 2024;
    // A constant time stamp, so that the text handed to the reports does not vary between runs.
    control.now = [] { return std::string("1/2/2025 3:04:05 PM"); };
    bench::ReportBoxes boxes;
    BootstrapRun run = runBootstrap(s, options, boxes, control);
    if (run.outcome != BootstrapOutcome::Completed)
        throw std::runtime_error("the bootstrap did not complete");
    return run;
}

void bootstrap(benchmark::State& state, bool same)
{
    const Prepared& p = prepared(same);
    const int threads = static_cast<int>(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        // A fresh copy per iteration, made with the clock stopped, so every run starts from the
        // same prepared state.
        auto s = std::make_unique<CohortStore>(p.s);
        state.ResumeTiming();
        BootstrapRun run = runStep4(*s, p, same, threads);
        benchmark::DoNotOptimize(run.replicates.BootC0.data());
        // Overwritten in each iteration, so the counter shows the replicate time of the last one.
        state.counters["replicate_s"] = run.seconds;
    }
    state.SetItemsProcessed(state.iterations() * kB);
}

// The files of step 4 from values computed beforehand.
void floor(benchmark::State& state, bool same)
{
    const Prepared& p = prepared(same);
    auto done = std::make_unique<CohortStore>(p.s);
    // Outside the timed loop: this run supplies the replicates that the loop below only formats
    // and writes.
    BootstrapRun run = runStep4(*done, p, same, 2);
    std::vector<std::uint16_t> samples;
    if (!same) {
        // Samples lie end to end, 290 values each: d = 1, k = 1 is element 0 and d = 2, k = 1 is
        // element 290. Two bytes per value make 29,000,000 values 58 MB.
        samples.resize(static_cast<std::size_t>(kB) * kN);
        int sample[kN + 1];
        for (int d = 1; d <= kB; ++d) {
            // Draws the samples again from the seed and pool size left in the store by the run,
            // before timing starts. Bootstrap fills elements 1 to n, hence the array of kN + 1.
            Bootstrap(done->BootSeed, d, done->PoolSize, kN, sample);
            for (int k = 1; k <= kN; ++k)
                samples[static_cast<std::size_t>(d - 1) * kN + k - 1] = static_cast<std::uint16_t>(sample[k]);
        }
    }
    for (auto _ : state) {
        CohortStore& s = *done;
        // One store serves all iterations, so the table number is set back before the reports are
        // written again.
        s.TableNo = 0;
        if (same) {
            Boot01Same(s, run.replicates, "1/2/2025 3:04:05 PM");
        } else {
            std::string record;
            // For n = 290 this is 26 + 1450 + 29 + 2 = 1507 bytes per sample, about 150.7 MB for
            // all, reserved at once so the record need not be moved while it grows.
            record.reserve(static_cast<std::size_t>(kB) * (26 + 5 * kN + kN / 10 + 2));
            int sample[kN + 1];
            for (int d = 1; d <= kB; ++d) {
                for (int k = 1; k <= kN; ++k)
                    sample[k] = samples[static_cast<std::size_t>(d - 1) * kN + k - 1];
                appendSampleRecord(record, d, sample, kN);
            }
            writeOutputFile(s.OutputBase + "_11_Boot_samples.txt", record);
            Boot01(s, run.replicates, "1/2/2025 3:04:05 PM");
        }
        writeBootstrapDataFiles(s, run.replicates);
        ShowFreqC0(s);
        WriteBootstrapFrequency(s);
    }
    state.SetItemsProcessed(state.iterations() * kB);
}

// The replicates alone (no file), B = 20000 on 1 or 2 worker threads
// (range 0); own samples with their sample record formatted and handed on
// to a sink that drops it when range 1 is 1.
void replicatesOnly(benchmark::State& state, bool same)
{
    const int threads = static_cast<int>(state.range(0));
    const bool record = !same && state.range(1) != 0;
    const Prepared& p = prepared(same);
    BootPool pool;
    InputDataForBootstrap(p.s, pool);
    BootFile11 file11;
    if (same)
        file11 = readBootFile11(p.file11, p.s.CohortSize);
    const ReplicateContext ctx = replicateContext(p.s, pool, kN, same, same);
    SampleSource source;
    source.file = same ? &file11 : nullptr;
    source.seed = 5;
    source.poolSize = pool.PoolSize;
    constexpr int B = 20000;
    for (auto _ : state) {
        BootReplicates r;
        r.resize(B, p.s.StageCount, p.s.TypeCount);
        EngineSettings settings;
        settings.threads = threads;
        std::size_t recorded = 0;
        if (record)
            settings.sampleRecord = [&recorded](std::string_view block) { recorded += block.size(); };
        benchmark::DoNotOptimize(runReplicates(ctx, source, r, settings).completed);
        benchmark::DoNotOptimize(recorded);
    }
    state.SetItemsProcessed(state.iterations() * B);
}

// The confidence intervals of every parameter of an own-samples run
// (B = 100000): the jackknife of the cohort, then each parameter's
// percentile and BCa limits, one thread.
void BM_ConfidenceIntervals(benchmark::State& state)
{
    const Prepared& p = prepared(false);
    CohortStore s = p.s;
    const BootstrapRun run = runStep4(s, p, false, 2);
    BootPool pool;
    InputDataForBootstrap(p.s, pool);
    const ReplicateContext ctx = replicateContext(s, pool, kN, false, false);
    for (auto _ : state)
        benchmark::DoNotOptimize(confidenceIntervals(s, run.replicates, ctx, {}).size());
}

// The 2.5% and 97.5% quantiles of B = 100000 values in replicate order.
void BM_Quantiles(benchmark::State& state)
{
    const Prepared& p = prepared(false);
    CohortStore s = p.s;
    const BootstrapRun run = runStep4(s, p, false, 2);
    const std::vector<double> c0(run.replicates.BootC0.begin() + 1, run.replicates.BootC0.end());
    for (auto _ : state) {
        std::vector<double> values = c0;
        benchmark::DoNotOptimize(quantilesOf(values, {0.025, 0.975}).front());
    }
}

// File no. 11 of B = 100000 samples of n = 290 (115 MB) read and checked.
void BM_ReadFile11(benchmark::State& state)
{
    // Makes sure file no. 11 exists before the loop, so writing it is not timed.
    const Prepared& p = prepared(true);
    const int threads = static_cast<int>(state.range(0));
    for (auto _ : state)
        benchmark::DoNotOptimize(readBootFile11(p.file11, p.s.CohortSize, threads).B);
}

// The first pass of the reader on more than one thread alone: the items of
// the whole file no. 11 (in memory) counted.
void BM_CountFile11Items(benchmark::State& state)
{
    const std::string text = readWholeFile(prepared(true).file11);
    for (auto _ : state)
        benchmark::DoNotOptimize(countFile11Items(text));
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(text.size()));
}

void BM_ReplicatesOwn(benchmark::State& state) { replicatesOnly(state, false); }
void BM_ReplicatesSamePsi(benchmark::State& state) { replicatesOnly(state, true); }
void BM_BootstrapOwn(benchmark::State& state) { bootstrap(state, false); }
void BM_BootstrapSamePsi(benchmark::State& state) { bootstrap(state, true); }
void BM_FloorOwn(benchmark::State& state) { floor(state, false); }
void BM_FloorSamePsi(benchmark::State& state) { floor(state, true); }

} // namespace

BENCHMARK(BM_ReadFile11)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(2);
BENCHMARK(BM_CountFile11Items)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);
BENCHMARK(BM_ReplicatesOwn)
    ->ArgsProduct({{1, 2}, {0, 1}})
    ->ArgNames({"threads", "record"})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MeasureProcessCPUTime()
    ->Iterations(3);
BENCHMARK(BM_ReplicatesSamePsi)
    ->ArgsProduct({{1, 2}, {0}})
    ->ArgNames({"threads", "record"})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MeasureProcessCPUTime()
    ->Iterations(3);
BENCHMARK(BM_ConfidenceIntervals)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
BENCHMARK(BM_Quantiles)->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK(BM_BootstrapOwn)->Arg(1)->Arg(2)->Unit(benchmark::kSecond)->UseRealTime()->Iterations(2);
BENCHMARK(BM_FloorOwn)->Unit(benchmark::kSecond)->UseRealTime()->Iterations(2);
BENCHMARK(BM_BootstrapSamePsi)->Arg(1)->Arg(2)->Unit(benchmark::kSecond)->UseRealTime()->Iterations(2);
BENCHMARK(BM_FloorSamePsi)->Unit(benchmark::kSecond)->UseRealTime()->Iterations(2);
BENCHMARK_MAIN();
