// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "individual_cohorts.h"
#include "consumption/individual_consumption.h"
#include "consumption/longevity.h"
#include "consumption/special_grouping.h"
#include "consumption/stage_statistics.h"
#include "reports/daily_predation_table.h"
#include "reports/stage_consumption_tables.h"
#include "reports/stage_duration_table.h"
#include "support/test_support.h"

namespace kolmar {
namespace {

// The four tables of individuals in the order of the main report.
std::string tablesOfIndividuals(CohortStore& s, bool withDailyTable)
{
    // The writers append to one report, so the order of the calls here is the order of the tables
    // in the returned bytes.
    life11(s);
    computePreadultConsumption(s);
    computeEntrantNetConsumption(s);
    PrintStageSurvivedConsumption(s);
    PrintStageConsumptionAllIndAtBeginning(s);
    if (withDailyTable)
        life12(s);
    return s.Report.out().bytes();
}

CohortStore computed(const char* data)
{
    CohortStore s;
    readDataText(s, data);
    life01(s);
    life02(s);
    life10(s);
    return s;
}

// Both stores go through the same writers, so a difference in the text comes from the stores
// themselves: what the data text, life01, life02 and life10 left in one, against the values filled
// by hand in the other.
TEST(TablesOfIndividuals, StatisticsOfTheLifeTableGiveTheTablesCheckedByHand)
{
    // The hand-filled cohorts of the other tests fill every value the stage
    // tables print; the mites also every value of the daily table.
    struct Case {
        const char* name;
        const char* data;
        CohortStore (*byHand)();
        bool withDailyTable;
    } cases[] = {
        {"ladybirds", test::kLadybirds, test::ladybirds, false},
        {"mites", test::kMites, test::mites, true},
        {"lacewing", test::kLacewing, test::lacewing, false},
        {"no adults", test::kNoAdults, test::noAdults, false},
    };
    for (const Case& c : cases) {
        CohortStore fromLifeTable = computed(c.data);
        CohortStore byHand = c.byHand();
        EXPECT_EQ(tablesOfIndividuals(fromLifeTable, c.withDailyTable), tablesOfIndividuals(byHand, c.withDailyTable))
            << c.name;
    }
}

TEST(TablesOfIndividuals, EachWriterEntersTheFlowRecord)
{
    test::TempDir dir;
    CohortStore s = test::ladybirds();
    s.FlowRecordOn = true;
    s.Flow.open(dir.file("lady_0_Flow.txt"));
    // The daily table is asked for although the ladybirds are not filled for it: the returned text
    // is dropped, and life12 is needed here just for its entry.
    tablesOfIndividuals(s, true);
    // Closed before the file is read back, so that no entry is still waiting in a buffer.
    s.Flow.close();
    // The two compute steps run between life11 and the first consumption table and leave no entry,
    // so four lines remain, in call order.
    EXPECT_EQ(test::readText(dir.file("lady_0_Flow.txt")),
              test::crlf({"In Sub life11", "In Sub PrintStageSurvivedConsumption",
                          "In Sub PrintStageConsumptionAllIndAtBeginning", "In Sub life12"}));
}

} // namespace
} // namespace kolmar
