// SPDX-License-Identifier: GPL-3.0-or-later
// The inputs of the whole-process figures (bench/floor/whole_process.sh),
// the same as those of bench/bootstrap_bench.cpp and bench/compare_bench.cpp:
//   long290.txt          the 290-individual long-lived cohort (ages up to 575)
//   long290-fecundity.txt the cohort generator's egg record of it (the life table, the projection)
//   life_10.txt          a companion stable age-stage distribution of it (step 3)
//   life_11.txt          a companion file no. 11 of B = 100000 samples of n = 290
//   prey1..3.txt         three long-lived treatments for the comparison
//   long290_eggs.txt     the generator's egg records of long290.txt (--fecundity)
//   short290.txt, short290_eggs.txt   an ordinary 290-individual cohort
//                        (adults of 1 to 20 time units) and its egg records
// Usage: make_inputs FOLDER
#include <filesystem>
#include <fstream>
#include <iostream>
#include <stdexcept>

#include "input/open_data_file.h"
#include "consumption/basic_run.h"
#include "bench_file11.h"
#include "report_boxes.h"
#include "support/cohort_generator.h"
#include "support/companion_files.h"

int main(int argc, char** argv)
{
    using namespace kolmar;
    if (argc != 2) {
        std::cerr << "usage: make_inputs FOLDER\n";
        return 2;
    }
    try {
        const std::filesystem::path dir = argv[1];
        const std::filesystem::path scratch = dir / "scratch";
        std::filesystem::create_directories(scratch);
        for (int t = 1; t <= 3; ++t)
            std::ofstream(dir / ("prey" + std::to_string(t) + ".txt"), std::ios::binary)
                << test::generateCohortText(test::CohortSpec::longLived(static_cast<std::uint64_t>(t)));
        const std::string cohort = test::generateCohortText(test::CohortSpec::longLived(1));
        std::ofstream(dir / "long290.txt", std::ios::binary) << cohort;

        // The companion files come from the cohort's Basic Run (in a scratch folder).
        const std::string data = (scratch / "long290.txt").string();
        std::ofstream(data, std::ios::binary) << cohort;
        bench::ReportBoxes boxes;
        CohortStore s;
        if (openDataFile(s, bench::stepOne(data), boxes).outcome != OpenOutcome::ReportOpened)
            throw std::runtime_error("step 1 did not open the main report");
        BasicRun(s);
        std::ofstream(dir / "long290-fecundity.txt", std::ios::binary) << test::generateFecundityText(s, {});
        const test::CompanionLifeTable t = test::makeCompanionLifeTable(s, 1);
        std::ofstream(dir / "life_10.txt", std::ios::binary) << test::companionFile10(t);
        std::ofstream(dir / "life_11.txt", std::ios::binary) << bench::file11Text(t, 100000, 290);
        std::ofstream(dir / "long290_eggs.txt", std::ios::binary) << test::generateFecundityText(s, {});

        test::CohortSpec ordinary;
        ordinary.cohortSize = 290;
        const std::string shortCohort = test::generateCohortText(ordinary);
        std::ofstream(dir / "short290.txt", std::ios::binary) << shortCohort;
        const std::string shortData = (scratch / "short290.txt").string();
        std::ofstream(shortData, std::ios::binary) << shortCohort;
        CohortStore shortStore;
        if (openDataFile(shortStore, bench::stepOne(shortData), boxes).outcome != OpenOutcome::ReportOpened)
            throw std::runtime_error("step 1 did not open the main report");
        BasicRun(shortStore);
        std::ofstream(dir / "short290_eggs.txt", std::ios::binary) << test::generateFecundityText(shortStore, {});
        std::filesystem::remove_all(scratch);
    } catch (const std::exception& e) {
        std::cerr << "make_inputs: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
