// SPDX-License-Identifier: GPL-3.0-or-later
// Step 1 (both checks) and the Basic Run with every report and data file, on
// a 290-individual cohort with long lives (ages up to 575) and on the bundled
// example cohort.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "input/open_data_file.h"
#include "consumption/basic_run.h"
#include "report_boxes.h"
#include "support/cohort_generator.h"

namespace {

using namespace kolmar;

std::filesystem::path benchFolder()
{
    auto dir = std::filesystem::temp_directory_path() / "kolmar-bench";
    std::filesystem::create_directories(dir);
    return dir;
}

void runBasic(benchmark::State& state, const std::string& path)
{
    for (auto _ : state) {
        CohortStore s;
        bench::ReportBoxes boxes;
        if (openDataFile(s, bench::stepOne(path), boxes).outcome != OpenOutcome::ReportOpened)
            throw std::runtime_error("step 1 did not open the main report");
        BasicRun(s);
        benchmark::DoNotOptimize(s.C0Basic);
    }
}

void BM_BasicRunLongLived290(benchmark::State& state)
{
    const auto path = (benchFolder() / "long290.txt").string();
    std::ofstream(path, std::ios::binary) << test::generateCohortText(test::CohortSpec::longLived(1));
    runBasic(state, path);
}

void BM_BasicRunExample(benchmark::State& state)
{
    const auto path = (benchFolder() / "ladybird.txt").string();
    std::filesystem::copy_file(KOLMAR_SOURCE_DIR "/examples/ladybird.txt", path,
                               std::filesystem::copy_options::overwrite_existing);
    runBasic(state, path);
}

} // namespace

BENCHMARK(BM_BasicRunLongLived290)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_BasicRunExample)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_MAIN();
