// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/results/output_file_list.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "session/views.h"
#include "store/output_file_names.h"

namespace kolmar::ui {

namespace fs = std::filesystem;

std::string ListedOutputFile::shownName(const std::string& outputBase) const
{
    return outputBase + suffix + (family ? "....txt" : "");
}

// Each entry names the file as the writers name it. Families are named by the
// beginning that all their members share; the rest of a member's name holds
// the stage number, the stage or sex type.
const std::vector<ListedOutputFile>& listedOutputFiles()
{
    static const std::vector<ListedOutputFile> files = {
        {"The age-stage predation rate c(x,j):", kFigCxjSuffix, false},
        {"The age-stage net predation rate b(x,j)", kFigBxjSuffix, false},
        {"l(x), k(x), q(x), cumu. C0, SD and SE of k(x):", kFigAgeSuffix, false},
        {"The total age-stage predation rate:", kFigTotalSuffix, false},
        {"The bootstrap net predation rate:", kBootC0Suffix, false},
        {"The frequency distribution of boot. C0:", kBootC0FrequencySuffix, false},
        {"The bootstrap record (samples):", kBootSamplesSuffix, false},
        {"The data of c(x,j) for TAVERIN program:", kCxjForPredationSuffix, false},
        {"Boot. stage daily predation rate:", kBootDailyBegin, true},
        {"Age-specific total predation:", kAgeTotalSuffix, false},
        {"Stage net consumption rate:", kBootStageNetBegin, true},
        {"Stage cons. rate (insects enter this stage)", kBootEnteredBegin, true},
        {"Stage cons. rate (insects survived this stage):", kBootSurvivedBegin, true},
        {"Sex-specific stage consumption rate:", kBootSexStageBegin, true},
    };
    return files;
}

const std::vector<ListedOutputFile>& lifeTableOutputFiles()
{
    static const std::vector<ListedOutputFile> files = {
        {"The life table (report):", kLifeTableReportSuffix, false},
        {"The life table by age:", kLifeTableByAgeSuffix, false},
        {"The life table by age and stage:", kLifeTableByAgeStageSuffix, false},
        {"The life table's file no. 10:", kFile10Suffix, false},
        {"The life table's file no. 10A:", kFile10ASuffix, false},
        {"Finite predation rate etc. (from 10A):", kFinitePredationEtcSuffix, false},
    };
    return files;
}

std::vector<std::string> existingFiles(const ListedOutputFile& entry, const std::string& outputBase)
{
    std::vector<std::string> found;
    std::error_code ec;
    if (!entry.family) {
        const std::string path = outputBase + entry.suffix;
        if (fs::is_regular_file(path, ec))
            found.push_back(path);
        return found;
    }
    const fs::path base(outputBase);
    const fs::path folder = base.has_parent_path() ? base.parent_path() : fs::path(".");
    const std::string start = base.filename().string() + entry.suffix;
    constexpr std::string_view ending = ".txt";
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (name.size() >= start.size() + ending.size() && name.compare(0, start.size(), start) == 0 &&
            name.compare(name.size() - ending.size(), ending.size(), ending) == 0 && it->is_regular_file(ec))
            found.push_back(it->path().string());
    }
    std::sort(found.begin(), found.end());
    return found;
}

std::string openTarget(const ListedOutputFile& entry, const std::string& outputBase)
{
    const std::vector<std::string> files = existingFiles(entry, outputBase);
    if (files.empty())
        return {};
    if (!entry.family)
        return files.front();
    return fs::path(files.front()).parent_path().string();
}

} // namespace kolmar::ui
