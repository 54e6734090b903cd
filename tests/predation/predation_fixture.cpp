// SPDX-License-Identifier: GPL-3.0-or-later
#include "predation_fixture.h"

#include <filesystem>
#include <stdexcept>

#include "input/open_data_file.h"
#include "consumption/basic_run.h"
#include "support/cohort_generator.h"

namespace kolmar::test {

PredationCohort::PredationCohort(unsigned seed, int feedFrom, int cohortSize)
{
    CohortSpec spec;
    spec.seed = seed;
    spec.cohortSize = cohortSize;
    spec.stages = 4;
    spec.feedFrom = feedFrom;
    spec.nShare = 0.2;
    spec.femaleShare = 0.6;
    spec.preadultMin = 2;
    spec.stageNames = {"", "Larva", "Protonymph", "Deutonymph"};
    const std::string data = dir.file("mite.txt");
    writeText(data, generateCohortText(spec));
    ScriptedDialogs d;
    d.answers = {Answer::No, Answer::No};
    d.inputs = {std::string("1")};
    d.files = {data};
    if (openDataFile(s, d).outcome != OpenOutcome::ReportOpened)
        throw std::runtime_error("the generated cohort did not open");
    BasicRun(s);
    t = makeCompanionLifeTable(s, seed);
    file10 = companion("life_10.txt", companionFile10(t));
    file10A = companion("life_10A.txt", companionFile10A(t));
}

std::string PredationCohort::companion(const std::string& name, const std::string& text) const
{
    const std::string path = dir.file(name);
    writeText(path, text);
    return path;
}

int PredationCohort::predationFileCount() const
{
    int count = 0;
    for (const char* suffix : {"_Finite_Predation_Rate.txt", "_0A_Finite_Predation_Rate_etc.txt",
                               "_4a_Fig_Cx_Rx_Px_Wx_Gx.txt", "_4b_Fig_Cx_Rx_Qx.txt",
                               "_0D_Stable age-stage distribution.txt", "_0E_Stable age-stage predation rate.txt"})
        count += std::filesystem::exists(s.OutputBase + suffix) ? 1 : 0;
    return count;
}

} // namespace kolmar::test
