// SPDX-License-Identifier: GPL-3.0-or-later
#include "chart_cohort.h"

#include <stdexcept>

#include "input/open_data_file.h"
#include "consumption/basic_run.h"
#include "predation/finite_predation_rate.h"
#include "support/companion_files.h"

namespace kolmar::test {

// Makes a ready cohort for chart tests: generated text is opened with scripted dialog answers and
// the Basic Run fills the store, which runStep3a can then extend.
CohortSpec chartCohortSpec()
{
    CohortSpec spec;
    spec.seed = 7;
    spec.cohortSize = 30;
    spec.stages = 4;
    // Cell 0 is a filler, as stages count from 1; the fourth stage is the adults.
    spec.stageNames = {"", "Egg", "Larva", "Pupa"};
    return spec;
}

ChartCohort::ChartCohort(const CohortSpec& spec)
{
    const std::string data = dir.file("cohort.txt");
    writeText(data, generateCohortText(spec));
    ScriptedDialogs d;
    d.answers = {Answer::No, Answer::No};
    d.inputs = {std::string("1")};
    d.files = {data};
    // Throwing here stops a test from drawing charts of an unfilled store.
    if (openDataFile(s, d).outcome != OpenOutcome::ReportOpened)
        throw std::runtime_error("the generated cohort was not opened");
    BasicRun(s);
}

void ChartCohort::runStep3a()
{
    // The table is made from the store, so it belongs to this same cohort.
    const auto table = makeCompanionLifeTable(s, 11);
    const std::string file = dir.file("cohort_10A.txt");
    writeText(file, companionFile10A(table));
    ScriptedDialogs d;
    d.answers = {Answer::OK};
    if (!kolmar::runFinitePredationRate(s, {SasdVariant::File10A, file}, d))
        throw std::runtime_error("step 3a failed on the companion file");
}

} // namespace kolmar::test
