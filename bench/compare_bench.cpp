// SPDX-License-Identifier: GPL-3.0-or-later
// The paired bootstrap test between three treatments, each a 290-individual
// cohort with long lives (ages up to 575), B = 100000 own samples per
// treatment, against one treatment's own-samples bootstrap of step 4
// (B = 100000, n = 290, every report and data file), on 1 and 2 threads.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <stdexcept>

#include "bootstrap/boot_driver.h"
#include "bootstrap/treatment_comparison.h"
#include "input/open_data_file.h"
#include "consumption/basic_run.h"
#include "report_boxes.h"
#include "support/cohort_generator.h"

namespace {

using namespace kolmar;

constexpr int kB = 100000;

const std::vector<std::string>& treatmentFiles()
{
    static std::vector<std::string> files;
    if (files.empty()) {
        const auto dir = std::filesystem::temp_directory_path() / "kolmar-bench" / "compare";
        std::filesystem::create_directories(dir);
        for (int t = 1; t <= 3; ++t) {
            files.push_back((dir / ("prey" + std::to_string(t) + ".txt")).string());
            std::ofstream(files.back(), std::ios::binary) << test::generateCohortText(test::CohortSpec::longLived(t));
        }
    }
    return files;
}

void CompareThreeTreatments(benchmark::State& state)
{
    CompareOptions o;
    o.dataFiles = treatmentFiles();
    o.replicates = kB;
    o.seed = 2024;
    o.threads = static_cast<int>(state.range(0));
    for (auto _ : state) {
        const CompareResult r = compareTreatments(o);
        if (!r.completed)
            throw std::runtime_error("the comparison did not complete");
        benchmark::DoNotOptimize(r.pairs.data());
    }
    state.SetItemsProcessed(state.iterations() * 3 * kB);
}

void OneTreatmentOwnSamples(benchmark::State& state)
{
    const std::string data = treatmentFiles().front();
    const int threads = static_cast<int>(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        auto s = std::make_unique<CohortStore>();
        bench::ReportBoxes boxes;
        if (openDataFile(*s, bench::stepOne(data), boxes).outcome != OpenOutcome::ReportOpened)
            throw std::runtime_error("step 1 did not open the main report");
        BasicRun(*s);
        state.ResumeTiming();
        BootstrapOptions options;
        options.ownSamples = SampleCounts{kB, 290};
        BootstrapControl control;
        control.threads = threads;
        control.seed = 2024;
        control.now = [] { return std::string("1/2/2025 3:04:05 PM"); };
        const BootstrapRun run = runBootstrap(*s, options, boxes, control);
        if (run.outcome != BootstrapOutcome::Completed)
            throw std::runtime_error("the bootstrap did not complete");
        benchmark::DoNotOptimize(run.replicates.BootC0.data());
    }
    state.SetItemsProcessed(state.iterations() * kB);
}

} // namespace

BENCHMARK(CompareThreeTreatments)->Arg(1)->Arg(2)->Unit(benchmark::kSecond)->UseRealTime()->Iterations(1)->Repetitions(3);
BENCHMARK(OneTreatmentOwnSamples)->Arg(1)->Arg(2)->Unit(benchmark::kSecond)->UseRealTime()->Iterations(1)->Repetitions(3);

BENCHMARK_MAIN();
