// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/support/analysed_cohort.h"

#include <filesystem>

#include "input/open_data_file.h"
#include "consumption/basic_run.h"
#include "support/test_support.h"

namespace kolmar::uitest {

bool analyse(CohortStore& s, const std::string& dataPath)
{
    test::ScriptedDialogs dialogs;
    dialogs.answers = {Answer::No, Answer::No}; // no flow record; no specific sample
    dialogs.inputs = {std::string("1")};
    dialogs.files = {dataPath};
    if (openDataFile(s, dialogs).outcome != OpenOutcome::ReportOpened)
        return false;
    BasicRun(s);
    return true;
}

bool analyseExampleIn(CohortStore& s, const std::string& folder)
{
    const std::string data = folder + "/ladybird.txt";
    std::filesystem::copy_file(test::sourcePath("examples/ladybird.txt"), data);
    return analyse(s, data);
}

std::string cohortFileText(int m, int n, const std::string& records)
{
    auto stage = [m](int j) {
        if (m == 4)
            return std::string(j == 1 ? "Egg" : j == 2 ? "Larva" : "Pupa");
        return "S" + std::to_string(j);
    };
    std::string text = "Window test cohort\nKolmar tests\n2026-01-01\n" + std::to_string(n) + "\n3," +
                       std::to_string(m) + "\n";
    const std::pair<const char*, const char*> types[] = {{"F", "Female"}, {"M", "Male"}, {"N", "Adult"}};
    for (const auto& [code, adult] : types) {
        text += code;
        for (int j = 1; j < m; ++j)
            text += "," + stage(j);
        text += std::string(",") + adult + "\n";
    }
    return text + stage(2) + "," + stage(m - 1) + "\n" + records;
}

} // namespace kolmar::uitest
