// SPDX-License-Identifier: GPL-3.0-or-later
#include "consumption/basic_run.h"

#include "input/read_data_file.h"
#include "consumption/age_stage_matrices.h"
#include "consumption/daily_mean_consumption.h"
#include "consumption/individual_consumption.h"
#include "consumption/longevity.h"
#include "consumption/net_consumption.h"
#include "consumption/special_grouping.h"
#include "consumption/stage_statistics.h"
#include "reports/age_stage_matrix_report.h"
#include "reports/basic_statistics_report.h"
#include "reports/daily_predation_table.h"
#include "reports/figure_data_files.h"
#include "reports/stage_consumption_files.h"
#include "reports/stage_consumption_tables.h"
#include "reports/stage_duration_table.h"
#include "store/output_files.h"
#include "store/print_layout.h"

namespace kolmar {

namespace {

// Runs the chain of consumption calculations and reports on one CohortStore and supplies the
// headline values from it. The steps hand their results on through the store alone, so their order
// matters. BasicRun encloses the chain in an OutputCommand and sets BasicRunDone only after
// complete() succeeds, so a failed run is computed again on the next call.
void runBasicRun(CohortStore& s)
{
    if (!s.BasicRunDone) {
        if (!s.Report.isOpen() && !s.ReportPath.empty())
            s.Report.open(s.ReportPath); // an earlier Basic Run failed
        InputDataA(s);
        life01(s);
        life02(s);
        life10(s);
        life11(s);
        computePreadultConsumption(s);
        computeEntrantNetConsumption(s);
        PrintStageSurvivedConsumption(s);
        PrintStageConsumptionAllIndAtBeginning(s);
        life12(s);
        // Works on rows 0..MaxAge, so it must follow life01, which sets MaxAge.
        life03(s);
        life04(s);
        writeAgeStageMatrices(s);
        life05(s);
        CalStageDailyConsump(s);
        // Must follow life03: the check sums weight the daily means with the Sxj it fills.
        computeDailyMeanTables(s);
        life06(s);
        life07(s);
        WriteStageConsumptionRawDataInColumnForStatistics(s);
        WriteStageConsumption(s);
        // headlineValues reads this copy, so a later change of C0 does not alter the headline.
        s.C0Basic = s.C0;
    }
    s.Report.close();
}

} // namespace

void BasicRun(CohortStore& s)
{
    // The main report and every data file are put in place together, once
    // all are written; after a failure none is, and the main report is given
    // up (a later Basic Run writes it anew).
    OutputCommand command;
    try {
        runBasicRun(s);
        // Inside the try block, so a failure while the files are put in place also discards the
        // main report.
        command.complete();
    } catch (...) {
        s.Report.discard();
        throw;
    }
    s.BasicRunDone = true;
}

std::vector<HeadlineValue> headlineValues(const CohortStore& s)
{
    // Rounds to 4 decimals before formatting: 12.34567 becomes 12.3457. The mean predation shows
    // "-" when there are no effective predators.
    auto shown = [](double v) { return displayNumber(roundTo(v, 4)); };
    return {
        {"Net predat. rate (Co):", shown(s.C0Basic)},
        {"Preda. rate (C) of Pe:", s.EffectivePredators > 0 ? shown(s.MeanEffectivePredation) : "-"},
        {"Cohort size (P): ", displayNumber(s.CohortSize)},
        {"Effect. predators (Pe):", displayNumber(s.EffectivePredators)},
        {"Female adults:", displayNumber(s.FemaleCount)},
        {"Male adults:", displayNumber(s.MaleCount)},
    };
}

} // namespace kolmar
