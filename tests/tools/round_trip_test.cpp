// SPDX-License-Identifier: GPL-3.0-or-later
// Round trips on generated cohorts: every file a tool writes is opened as in
// step 1 (both checks) and analysed by the Basic Run, and the life-table
// quantities the tool must keep are compared with those of the original.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "input/open_data_file.h"
#include "consumption/basic_run.h"
#include "support/cohort_generator.h"
#include "support/test_support.h"
#include "tools/precision_change.h"
#include "tools/stage_grouping.h"
#include "tools/time_unit_split.h"

namespace kolmar {
namespace {

using test::CohortSpec;
using test::ScriptedDialogs;
using test::TempDir;

// Step 1 and the Basic Run on a data file, time unit 1, no flow record.
std::unique_ptr<CohortStore> analyse(const std::string& path)
{
    auto s = std::make_unique<CohortStore>();
    ScriptedDialogs d;
    d.answers = {Answer::No, Answer::No};
    d.inputs = {std::string("1")};
    d.files = {path};
    const OpenDataFileResult opened = openDataFile(*s, d);
    EXPECT_EQ(opened.outcome, OpenOutcome::ReportOpened) << path;
    BasicRun(*s);
    return s;
}

void expectClose(double actual, double expected, const std::string& what)
{
    EXPECT_NEAR(actual, expected, 1e-9 * std::max(1.0, std::fabs(expected))) << what;
}

std::vector<CohortSpec> specs()
{
    std::vector<CohortSpec> out;
    const int stages[] = {3, 4, 5, 6, 7, 4};
    for (int k = 0; k < 6; ++k) {
        CohortSpec spec;
        spec.seed = 101 + static_cast<std::uint64_t>(k);
        spec.stages = stages[k];
        spec.cohortSize = 20 + 7 * k;
        spec.nShare = 0.15 * (k % 4);
        spec.decimals = k % 3;
        spec.feedFrom = 1 + k % 2;
        spec.earlyCloseShare = 0.25;
        out.push_back(spec);
    }
    return out;
}

struct Original {
    TempDir dir;
    std::string path = dir.file("gen.txt");
    std::unique_ptr<CohortStore> s;
    explicit Original(const CohortSpec& spec)
    {
        test::writeText(path, test::generateCohortText(spec));
        s = analyse(path);
    }
};

TEST(ToolRoundTrip, GroupingKeepsC0EffectivePredatorsAndTotals)
{
    for (const CohortSpec& spec : specs()) {
        Original o(spec);
        const int m = o.s->StageCount;
        for (int first = 1; first < m - 1; ++first) {
            for (int last = first + 1; last < m; ++last) {
                SCOPED_TRACE("seed " + std::to_string(spec.seed) + ", stages " + std::to_string(first) + ".." +
                             std::to_string(last));
                o.s->GroupStart = first;
                o.s->GroupEnd = last;
                o.s->GroupName = "Grouped";
                GroupingStages(*o.s);
                const auto g = analyse(groupedFilePath(*o.s));
                ASSERT_EQ(g->StageCount, m + first - last);
                expectClose(g->C0, o.s->C0, "C0");
                EXPECT_EQ(g->EffectivePredators, o.s->EffectivePredators);
                ASSERT_EQ(g->MaxAge, o.s->MaxAge);
                for (int x = 0; x <= o.s->MaxAge; ++x)
                    expectClose(g->LxCx[x], o.s->LxCx[x], "l(x)c(x) at " + std::to_string(x));
                for (int i = 1; i <= o.s->CohortSize; ++i) {
                    expectClose(g->TotalConsumption[i], o.s->TotalConsumption[i], "total of " + std::to_string(i));
                    EXPECT_EQ(g->IndLongevityUnits[i], o.s->IndLongevityUnits[i]) << i;
                }
            }
        }
    }
}

TEST(ToolRoundTrip, RescalingByTenMultipliesC0ByTen)
{
    for (const CohortSpec& spec : specs()) {
        SCOPED_TRACE("seed " + std::to_string(spec.seed));
        Original o(spec);
        ScriptedDialogs d;
        d.files = {o.path};
        d.inputs = {std::string("10")};
        d.answers = {Answer::OK};
        const auto path = WriteDataFileofDiffDecimals(*o.s, d);
        ASSERT_TRUE(path);
        const auto r = analyse(*path);
        expectClose(r->C0, 10 * o.s->C0, "C0");
        EXPECT_EQ(r->EffectivePredators, o.s->EffectivePredators);
        for (int x = 0; x <= o.s->MaxAge; ++x)
            expectClose(r->LxCx[x], 10 * o.s->LxCx[x], "l(x)c(x) at " + std::to_string(x));
        for (int i = 1; i <= o.s->CohortSize; ++i)
            expectClose(r->TotalConsumption[i], 10 * o.s->TotalConsumption[i], "total of " + std::to_string(i));
    }
}

TEST(ToolRoundTrip, SplittingKeepsTotalsAndMultipliesLongevity)
{
    for (const CohortSpec& spec : specs()) {
        Original o(spec);
        for (int f : {2, 4, 5}) {
            SCOPED_TRACE("seed " + std::to_string(spec.seed) + ", factor " + std::to_string(f));
            ScriptedDialogs d;
            d.answers = {Answer::Yes, Answer::OK};
            d.inputs = {std::to_string(f)};
            const auto path = cmd1TtoXt_Click(*o.s, d);
            ASSERT_TRUE(path);
            const auto r = analyse(*path);
            ASSERT_EQ(r->CohortSize, o.s->CohortSize);
            for (int i = 1; i <= o.s->CohortSize; ++i) {
                expectClose(r->TotalConsumption[i], o.s->TotalConsumption[i], "total of " + std::to_string(i));
                EXPECT_EQ(r->IndLongevityUnits[i], f * o.s->IndLongevityUnits[i]) << i;
                // Day x of the original becomes the units f·x .. f·x + f - 1.
                for (int x = 0; x < f * o.s->IndLongevityUnits[i]; ++x)
                    expectClose(r->DailyConsumption(i, x), o.s->DailyConsumption(i, x / f) / f,
                                "individual " + std::to_string(i) + " at " + std::to_string(x));
            }
            expectClose(r->C0, o.s->C0, "C0");
        }
    }
}

} // namespace
} // namespace kolmar
