// SPDX-License-Identifier: GPL-3.0-or-later
// Writes the seed corpora of the fuzz targets from the test generators:
// small seeded cohorts, their companion files 10 and 10A, a file no. 11 and
// the tools' answers. Build the test tree and run
//   build/tests/make_fuzz_corpus fuzz/corpus
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "input/read_data_file.h"
#include "support/cohort_generator.h"
#include "support/companion_files.h"

namespace {

using namespace kolmar;
using namespace kolmar::test;

void write(const std::filesystem::path& path, const std::string& bytes)
{
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << bytes;
}

CohortSpec smallSpec(std::uint64_t seed, int n, int m)
{
    CohortSpec spec;
    spec.seed = seed;
    spec.cohortSize = n;
    spec.stages = m;
    spec.adultMax = 6;
    spec.preadultMax = 3;
    spec.decimals = static_cast<int>(seed % 3);
    spec.nShare = 0.2;
    spec.femaleShare = 0.7;
    return spec;
}

// File no. 11: B samples of the cohort of n, each with R0 and λ.
std::string file11(int n, int B, std::uint64_t seed)
{
    std::string out = "\"Life table bootstrap\",\"1/2/2025\"\r\n\"AllBoot-Yes and TaverinM-No\"\r\n";
    out += "\"Number of bootstrap samples\"," + std::to_string(B) + "\r\n\"Sample size\"," + std::to_string(n) + "\r\n";
    for (int b = 1; b <= B; ++b) {
        out += "\"Bootstrap no." + std::to_string(b) + "\"";
        for (int k = 0; k < n; ++k)
            out += "," + std::to_string(1 + (seed * 7 + b * 13 + k * 5) % n);
        out += "\r\n\"R0\"," + std::to_string(10 + b) + "\r\n\"Lambda\",1." + std::to_string(b) + "\r\n";
    }
    for (const char* label : {"R0 mean", "R0 variance", "R0 SE", "R0 original", "Lambda mean", "Lambda variance",
                              "Lambda SE", "Lambda original"})
        out += std::string("\"") + label + "\",1.5\r\n";
    return out;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_fuzz_corpus FOLDER\n");
        return 2;
    }
    const std::filesystem::path root = argv[1];
    const struct {
        std::uint64_t seed;
        int n, m;
    } cohorts[] = {{1, 3, 4}, {2, 5, 3}, {3, 4, 2}, {4, 6, 5}};
    for (const auto& c : cohorts) {
        const std::string name = "gen" + std::to_string(c.seed);
        const std::string text = generateCohortText(smallSpec(c.seed, c.n, c.m));
        write(root / "data_file" / (name + ".txt"), text);

        // The tools: group, rescale, split (the typed answer on the first line).
        const std::string group = "g1," + std::to_string(c.m > 2 ? 2 : 1) + "\n";
        write(root / "tools" / (name + "_group.txt"), group + text);
        write(root / "tools" / (name + "_rescale.txt"), "r0.01\n" + text);
        write(root / "tools" / (name + "_split.txt"), "s2\n" + text);

        // The companion files; their first three bytes give the oldest age,
        // the stage count and the cohort size as the target takes them.
        CohortStore s;
        readDataText(s, text);
        const CompanionLifeTable t = makeCompanionLifeTable(s, static_cast<unsigned>(c.seed), 1.0);
        const std::string prefix = {static_cast<char>(t.maxAge), static_cast<char>(c.m - 2), static_cast<char>(c.n - 1)};
        write(root / "sasd_file" / (name + "_10.txt"), prefix + companionFile10(t));
        write(root / "sasd_file" / (name + "_10A.txt"), prefix + companionFile10A(t));

        // File no. 11; its first byte gives the cohort size.
        write(root / "file11" / (name + ".txt"), std::string(1, static_cast<char>(c.n - 1)) + file11(c.n, 2 + c.seed % 3, c.seed));
    }
    return 0;
}
