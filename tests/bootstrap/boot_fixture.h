// SPDX-License-Identifier: GPL-3.0-or-later
// A generated cohort opened as in step 1 and analysed by the Basic Run (and,
// on request, step 3 with the companion life table), in a temporary folder;
// file no. 11 texts; and the bootstrap run with scripted answers.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "bootstrap/boot_driver.h"
#include "store/cohort_store.h"
#include "support/companion_files.h"
#include "support/test_support.h"

namespace kolmar::test {

inline constexpr const char* kFixedNow = "1/2/2025 3:04:05 PM";

struct BootCohortOptions {
    unsigned seed = 7;
    int cohortSize = 25;
    int feedFrom = 1; // 1: the first stage eats, so age 0 consumes
    bool step3 = false;
};

struct BootCohort {
    TempDir dir;
    CohortStore s;
    CompanionLifeTable t; // with step3
    std::string dataFile;

    explicit BootCohort(const BootCohortOptions& options = {});

    std::string write(const std::string& name, const std::string& text) const;
    std::string output(const std::string& suffix) const { return s.OutputBase + suffix; }
    // Every file of the folder except the data file and the companion files, by name.
    std::map<std::string, std::string> outputs() const;
};

// The fields of a file no. 11.
struct File11Spec {
    std::string mode = "AllBoot-Yes and TaverinM-No";
    int n = 0;
    std::vector<std::vector<int>> samples; // sample b-1: serial numbers
    std::vector<double> R0, lambda;        // per sample
    double closing[8] = {10, 1, 1, 10, 1.1, 0.001, 0.03, 1.1};
};

std::string file11Text(const File11Spec& spec);

// B samples that are each the whole cohort in order, with the life table's R0 and λ.
File11Spec wholeCohortFile11(const CompanionLifeTable& t, int B);

// B random samples with R0 and λ near the life table's.
File11Spec randomFile11(const CompanionLifeTable& t, int B, unsigned seed);

struct BootAnswers {
    bool detailed = false;
    bool curves = false;
    int threads = 1;
};

// Own samples: B, n and the seed typed in; "now" fixed.
BootstrapRun runOwnSamples(BootCohort& c, int B, int n, std::uint64_t seed, const BootAnswers& a = {});

// Same samples from the file no. 11 at path.
BootstrapRun runSameSamples(BootCohort& c, const std::string& file11, const BootAnswers& a = {});

} // namespace kolmar::test
