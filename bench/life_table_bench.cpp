// SPDX-License-Identifier: GPL-3.0-or-later
// The life-table part of the bootstrap on the same samples, against the
// own-samples consumption bootstrap it is added to: a 290-individual cohort
// with long lives (ages up to 575; long:1) or the generator's usual ones
// (long:0) and the cohort generator's egg records, B = 100000 samples of
// n = 290, on 1 and 2 worker threads:
//   LifeTableSamples   the draws with each sample's R0, r, λ, T and GRR
//   LifeTableFile11    their file no. 11 written (150 MB)
//   ReplicatesOwn      the own-samples consumption replicates (no file)
//   BootstrapOwn       the whole own-samples step 4, every file written
//   LifeTableRun       the whole life-table analysis with its bootstrap on
//                      the same samples (run --fecundity --bootstrap same):
//                      the samples, step 3a on the table's file 10A, the
//                      replicates with ψ, file no. 11 and every other file
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <stdexcept>

#include "bootstrap/boot_driver.h"
#include "bootstrap/boot_engine.h"
#include "bootstrap/boot_pool.h"
#include "bootstrap/life_table_analysis.h"
#include "bootstrap/life_table_samples.h"
#include "input/open_data_file.h"
#include "consumption/basic_run.h"
#include "population/egg_schedule.h"
#include "population/fecundity_file.h"
#include "population/life_table.h"
#include "report_boxes.h"
#include "support/cohort_generator.h"

namespace {

using namespace kolmar;

constexpr int kB = 100000;
constexpr int kN = 290;

struct Prepared {
    CohortStore s;
    std::string fecundityFile;
    EggSchedule eggs;
    LifeTable table;
};

// The cohort: long lives (ages up to 575, adults of 60 to 560 time units)
// or the generator's usual ones (adults of 1 to 20).
test::CohortSpec cohortSpec(bool longLived)
{
    if (longLived)
        return test::CohortSpec::longLived(1);
    test::CohortSpec spec;
    spec.cohortSize = kN;
    return spec;
}

const Prepared& prepared(bool longLived = true)
{
    static std::unique_ptr<Prepared> cache[2];
    std::unique_ptr<Prepared>& p = cache[longLived ? 1 : 0];
    if (p)
        return *p;
    p = std::make_unique<Prepared>();
    auto dir = std::filesystem::temp_directory_path() / "kolmar-bench" / (longLived ? "life-table-long" : "life-table");
    std::filesystem::create_directories(dir);
    const std::string data = (dir / "cohort290.txt").string();
    std::ofstream(data, std::ios::binary) << test::generateCohortText(cohortSpec(longLived));
    bench::ReportBoxes boxes;
    if (openDataFile(p->s, bench::stepOne(data), boxes).outcome != OpenOutcome::ReportOpened)
        throw std::runtime_error("step 1 did not open the main report");
    BasicRun(p->s);
    const std::string eggs = test::generateFecundityText(p->s, {});
    p->fecundityFile = (dir / "cohort290_eggs.txt").string();
    std::ofstream(p->fecundityFile, std::ios::binary) << eggs;
    const FecundityFile f = parseFecundityFile(eggs, p->s);
    p->eggs = makeEggSchedule(p->s, f);
    p->table = computeLifeTable(p->s, f, p->eggs);
    if (!p->table.stable)
        throw std::runtime_error("the generated cohort laid no egg");
    return *p;
}

void BM_LifeTableSamples(benchmark::State& state)
{
    const Prepared& p = prepared(state.range(1) != 0);
    for (auto _ : state) {
        auto samples = drawLifeTableSamples(p.eggs, p.table, kB, 2024, static_cast<int>(state.range(0)));
        benchmark::DoNotOptimize(samples->file.BootLambda.data());
    }
    state.SetItemsProcessed(state.iterations() * kB);
}

void BM_LifeTableFile11(benchmark::State& state)
{
    const Prepared& p = prepared();
    const auto samples = drawLifeTableSamples(p.eggs, p.table, kB, 2024, 2);
    for (auto _ : state)
        writeLifeTableFile11(p.s.OutputBase + "_11_Boot_samples.txt", samples->file, p.s.DateText);
    state.SetItemsProcessed(state.iterations() * kB);
}

void BM_ReplicatesOwn(benchmark::State& state)
{
    const Prepared& p = prepared(state.range(1) != 0);
    BootPool pool;
    InputDataForBootstrap(p.s, pool);
    const ReplicateContext ctx = replicateContext(p.s, pool, kN, false, false);
    SampleSource source;
    source.seed = 2024;
    source.poolSize = pool.PoolSize;
    EngineSettings settings;
    settings.threads = static_cast<int>(state.range(0));
    BootReplicates out;
    for (auto _ : state) {
        out.resize(kB, p.s.StageCount, p.s.TypeCount);
        runReplicates(ctx, source, out, settings);
        benchmark::DoNotOptimize(out.BootC0.data());
    }
    state.SetItemsProcessed(state.iterations() * kB);
}

// Runs step(store, control, dialogs) on a fresh copy of the prepared store
// (the copy not timed) with the benchmark's threads and a fixed seed and
// date; step answers whether the bootstrap completed.
template <class Step>
void timeBootstrap(benchmark::State& state, const Step& step)
{
    const Prepared& p = prepared(state.range(1) != 0);
    for (auto _ : state) {
        state.PauseTiming();
        auto s = std::make_unique<CohortStore>(p.s);
        state.ResumeTiming();
        BootstrapControl control;
        control.threads = static_cast<int>(state.range(0));
        control.seed = 2024;
        control.now = [] { return std::string("1/2/2025 3:04:05 PM"); };
        bench::ReportBoxes boxes;
        if (!step(p, *s, control, boxes))
            throw std::runtime_error("the bootstrap did not complete");
    }
    state.SetItemsProcessed(state.iterations() * kB);
}

void BM_BootstrapOwn(benchmark::State& state)
{
    timeBootstrap(state, [](const Prepared&, CohortStore& s, const BootstrapControl& control, Dialogs& boxes) {
        BootstrapOptions options;
        options.normalCurves = false;
        options.ownSamples = SampleCounts{kB, kN};
        return runBootstrap(s, options, boxes, control).outcome == BootstrapOutcome::Completed;
    });
}

void BM_LifeTableRun(benchmark::State& state)
{
    timeBootstrap(state, [](const Prepared& p, CohortStore& s, const BootstrapControl& control, Dialogs& boxes) {
        const LifeTableAnalysis a =
            runLifeTableAnalysis(s, {p.fecundityFile, false, LifeTableBootstrapOptions{kB, false, false}}, boxes, control);
        return a.bootstrap && a.bootstrap->outcome == BootstrapOutcome::Completed;
    });
}

} // namespace

BENCHMARK(BM_LifeTableSamples)
    ->ArgsProduct({{1, 2}, {1, 0}})
    ->ArgNames({"threads", "long"})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(3);
BENCHMARK(BM_LifeTableFile11)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
BENCHMARK(BM_ReplicatesOwn)
    ->ArgsProduct({{1, 2}, {1, 0}})
    ->ArgNames({"threads", "long"})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(3);
BENCHMARK(BM_BootstrapOwn)
    ->ArgsProduct({{1, 2}, {1, 0}})
    ->ArgNames({"threads", "long"})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(2);
BENCHMARK(BM_LifeTableRun)
    ->ArgsProduct({{1, 2}, {1, 0}})
    ->ArgNames({"threads", "long"})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(2);
BENCHMARK_MAIN();
