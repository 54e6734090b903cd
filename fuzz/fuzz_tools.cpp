// SPDX-License-Identifier: GPL-3.0-or-later
// Arbitrary bytes as the inputs of the tools: a typed answer (the first line)
// and a raw data file (the rest) that the tools read with both check passes
// and the reader. A file they take is grouped, rescaled or split as the
// answer says, and the file written must read back through the checks and
// the reader with every individual's consumption kept (grouping, splitting)
// or multiplied (rescaling): a tool never writes a file Kolmar refuses.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>

#include "input/check_data.h"
#include "input/item_reader.h"
#include "input/read_data_file.h"
#include "store/errors.h"
#include "tools/precision_change.h"
#include "tools/stage_grouping.h"
#include "tools/time_unit_split.h"

namespace {

using namespace kolmar;

void require(bool ok)
{
    if (!ok)
        std::abort();
}

// Reads a data file as the tools do; false on a data error.
bool readAsTools(CohortStore& s, const std::string& text)
{
    try {
        checkDataText(s, text, "f.txt");
        countSexesText(s, text, "f.txt");
        readDataText(s, text, ReadPass::Basic, "f.txt");
        return true;
    } catch (const ProgramEnds& e) {
        require(!e.where().empty());
        return false;
    }
}

double consumptionOf(const CohortStore& s, int i)
{
    double total = 0;
    for (int j = 1; j <= s.StageCount; ++j)
        total += s.IndStageConsumption(i, j);
    return total;
}

bool near(double a, double b) { return std::fabs(a - b) <= 1e-6 * std::max({1.0, std::fabs(a), std::fabs(b)}); }

// The written file reads back; the consumption of individual i is
// factor(i) times the original's.
template <class Factor>
void requireReadsBack(const CohortStore& original, const std::string& path, const Factor& factor)
{
    static CohortStore copy;
    require(readAsTools(copy, readWholeFile(path)));
    require(copy.CohortSize == original.CohortSize);
    for (int i = 1; i <= original.CohortSize; ++i)
        require(copy.SexCode[i] == original.SexCode[i] && near(consumptionOf(copy, i), factor * consumptionOf(original, i)));
    std::filesystem::remove(path);
}

const std::string& folder()
{
    static const std::string dir = [] {
        const auto d = std::filesystem::temp_directory_path() / ("kolmar_fuzz_tools_" + std::to_string(getpid()));
        std::filesystem::create_directories(d);
        return d.string();
    }();
    return dir;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string input(reinterpret_cast<const char*>(data), size);
    const std::size_t lineEnd = input.find('\n');
    const std::string typed = lineEnd == std::string::npos ? input : input.substr(0, lineEnd);
    const std::string text = lineEnd == std::string::npos ? std::string() : input.substr(lineEnd + 1);

    static CohortStore s;
    if (!readAsTools(s, text))
        return 0;
    s.OutputBase = folder() + "/f";
    const int m = s.StageCount;
    const char tool = typed.empty() ? 'g' : typed[0];
    const std::string answer = typed.empty() ? std::string() : typed.substr(1);

    if (tool == 'g') { // "g<start>,<end>": group the stages start..end
        const std::size_t comma = answer.find(',');
        const auto start = groupStartAnswer(answer.substr(0, comma), m);
        if (!start || comma == std::string::npos)
            return 0;
        const auto end = groupEndAnswer(answer.substr(comma + 1), *start, m);
        if (!end)
            return 0;
        s.GroupStart = *start;
        s.GroupEnd = *end;
        s.GroupName = "Grouped";
        GroupingStages(s);
        requireReadsBack(s, groupedFilePath(s), 1.0);
    } else if (tool == 'r') { // "r<multiplier>": rescale
        const auto multiplier = multiplierAnswer(answer);
        if (!multiplier || !multiplierFits(s, *multiplier) || *multiplier < 1e-3 || *multiplier > 1e3)
            return 0; // far from 1, the products' seven digits differ from the exact ones
        s.Multiplier = *multiplier;
        writePrecisionChangedFile(s);
        requireReadsBack(s, precisionFilePath(s), *multiplier);
    } else if (tool == 's') { // "s<factor>": split into 2, 4 or 5 units
        const auto factor = splitFactorAnswer(answer);
        if (!factor)
            return 0;
        double longest = 0;
        for (int i = 1; i <= s.CohortSize; ++i)
            longest = std::max(longest, s.LifeSpan[i]);
        if (longest * *factor > kMaxAge + 1)
            return 0; // the split would not fit the tables
        s.SplitFactor = *factor;
        writeSplitFile(s);
        requireReadsBack(s, splitFilePath(s), 1.0);
    }
    return 0;
}
