// SPDX-License-Identifier: GPL-3.0-or-later
// The projection with its bands over 365 days from 10 eggs, B = 1000, on the
// example (examples/ladybird.txt and its eggs; long:0) and on the
// 290-individual long-lived cohort of bench/floor with the cohort
// generator's eggs (long:1), on 1 and 2 threads, and its parts:
//   Draws         the B samples of the life table (as its bootstrap draws them)
//   SampleTables  each sample's g, d, f and c from its individuals (one thread)
//   Projections   each sample's projection over the horizon (one thread)
//   Projection    the whole of it: the cohort's projection and the bands
//   Files         the three files written, with the bands
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <stdexcept>

#include "bootstrap/life_table_samples.h"
#include "consumption/basic_run.h"
#include "input/open_data_file.h"
#include "population/egg_schedule.h"
#include "population/fecundity_file.h"
#include "population/life_table.h"
#include "projection/population_projection.h"
#include "projection/projection_run.h"
#include "projection/projection_tables.h"
#include "report_boxes.h"
#include "support/cohort_generator.h"

namespace {

using namespace kolmar;

// Times the projection of a cohort and its parts on inputs that are built once and then only read.
// The first benchmark to ask for a cohort has prepared() open it, run it and make its egg schedule
// and life table; this happens ahead of the timing loop, so it is in no figure. The benchmarks
// then loop over kB samples or projections and, except for that of the files, report them as
// items, so that a part can be set against the whole per sample.
constexpr int kB = 1000;
constexpr double kHorizon = 365;

struct Prepared {
    CohortStore s;
    EggSchedule eggs;
    LifeTable table;
    std::vector<double> start;
    long long steps = 0;
};

const Prepared& prepared(bool longLived)
{
    // One slot per cohort, index 1 for the long-lived one. Being static, the slots keep their
    // objects for the rest of the process, so the reference handed out stays valid and a later
    // benchmark on the same cohort skips the preparation.
    static std::unique_ptr<Prepared> cache[2];
    std::unique_ptr<Prepared>& p = cache[longLived ? 1 : 0];
    if (p)
        return *p;
    p = std::make_unique<Prepared>();
    auto dir = std::filesystem::temp_directory_path() / "kolmar-bench" / (longLived ? "projection-long" : "projection");
    std::filesystem::create_directories(dir);
    const std::string data = (dir / (longLived ? "long290.txt" : "ladybird.txt")).string();
    if (longLived) {
        std::ofstream(data, std::ios::binary) << test::generateCohortText(test::CohortSpec::longLived(1));
    } else {
        // Without overwrite_existing, copy_file would report an error from the second run on, when
        // the copy of the run before is still there.
        std::filesystem::copy_file(KOLMAR_SOURCE_DIR "/examples/ladybird.txt", data,
                                   std::filesystem::copy_options::overwrite_existing);
    }
    bench::ReportBoxes boxes;
    if (openDataFile(p->s, bench::stepOne(data), boxes).outcome != OpenOutcome::ReportOpened)
        throw std::runtime_error("step 1 did not open the main report");
    BasicRun(p->s);
    const FecundityFile f = longLived ? parseFecundityFile(test::generateFecundityText(p->s, {}), p->s)
                                      : readFecundityFile(KOLMAR_SOURCE_DIR "/examples/ladybird-fecundity.txt", p->s);
    p->eggs = makeEggSchedule(p->s, f);
    p->table = computeLifeTable(p->s, f, p->eggs);
    // Tested before startPopulation takes the table, so no benchmark gets as far as projecting a
    // cohort without a stable result.
    if (!p->table.stable)
        throw std::runtime_error("the cohort laid no egg");
    p->start = startPopulation(ProjectionStart{}, p->s, p->table);
    // The horizon is in days, the steps in the cohort's time units; BM_Projections does its own
    // stepping and needs the count.
    p->steps = projectionSteps(kHorizon, p->s.TimeUnit);
    return *p;
}

void BM_Draws(benchmark::State& state)
{
    const Prepared& p = prepared(state.range(0) != 0);
    for (auto _ : state) {
        // The seed is the same in each iteration, so all of them time the same draws. The samples
        // are made and destroyed inside the loop, and both are in the figure.
        auto samples = drawLifeTableSamples(p.eggs, p.table, kB, 2025, 1);
        benchmark::DoNotOptimize(samples->file.FileSample.data());
    }
    state.SetItemsProcessed(state.iterations() * kB);
}

void BM_SampleTables(benchmark::State& state)
{
    const Prepared& p = prepared(state.range(0) != 0);
    const auto samples = drawLifeTableSamples(p.eggs, p.table, kB, 2025, 1);
    const ProjectionIndividuals individuals = projectionIndividuals(p.s, p.eggs);
    // The work space and the tables are declared outside the loops, so that one sample can reuse
    // the memory of the one before it.
    SampleTablesWork w;
    ProjectionTables tables;
    for (auto _ : state)
        for (int b = 1; b <= kB; ++b) {
            sampleTables(individuals, samples->file.sample(b), p.s.CohortSize, w, tables);
            benchmark::DoNotOptimize(tables.g.data());
        }
    state.SetItemsProcessed(state.iterations() * kB);
}

void BM_Projections(benchmark::State& state)
{
    const Prepared& p = prepared(state.range(0) != 0);
    // All kB rounds project the cohort's own tables, so the figure holds neither the drawing of
    // samples nor the making of their tables.
    const ProjectionTables tables = cohortTables(p.s, p.table);
    Projector projector;
    for (auto _ : state)
        for (int b = 1; b <= kB; ++b) {
            // Each round has to begin with start(): the round before left t at p.steps, from where
            // the loop below would not take a single step.
            projector.start(tables, p.start);
            while (projector.t < p.steps)
                projector.step();
            benchmark::DoNotOptimize(projector.cumulative);
        }
    state.SetItemsProcessed(state.iterations() * kB);
}

ProjectionOptions options()
{
    ProjectionOptions o;
    o.horizonDays = kHorizon;
    o.bands = kB;
    return o;
}

void BM_Projection(benchmark::State& state)
{
    // The cohort is argument 1 here, since the registration puts the thread count first; the other
    // benchmarks have it as argument 0.
    const Prepared& p = prepared(state.range(1) != 0);
    ProjectionControl control;
    control.threads = static_cast<int>(state.range(0));
    control.seed = 2025;
    for (auto _ : state) {
        const Projection r = projectPopulation(p.s, p.table, p.eggs, options(), control);
        benchmark::DoNotOptimize(r.bands->percentiles.data());
    }
    state.SetItemsProcessed(state.iterations() * kB);
}

void BM_Files(benchmark::State& state)
{
    const Prepared& p = prepared(state.range(0) != 0);
    ProjectionControl control;
    control.threads = 2;
    control.seed = 2025;
    // Projected once ahead of the loop, so the two threads shorten only the preparation and the
    // figure is that of the writing alone.
    const Projection r = projectPopulation(p.s, p.table, p.eggs, options(), control);
    for (auto _ : state)
        writeProjectionFiles(p.s, p.table, r.report());
}

} // namespace

BENCHMARK(BM_Draws)->Arg(0)->Arg(1)->ArgName("long")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_SampleTables)->Arg(0)->Arg(1)->ArgName("long")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Projections)->Arg(0)->Arg(1)->ArgName("long")->Unit(benchmark::kMillisecond)->UseRealTime();
// Four runs, 1 and 2 threads on each cohort. Real time is needed to compare them: the CPU time of
// the calling thread would leave out what the workers do.
BENCHMARK(BM_Projection)
    ->ArgsProduct({{1, 2}, {0, 1}})
    ->ArgNames({"threads", "long"})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK(BM_Files)->Arg(0)->Arg(1)->ArgName("long")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_MAIN();
