// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <filesystem>

#include "layout_lines.h"
#include "predation/finite_predation_rate.h"
#include "predation/stable_age_stage_tables.h"
#include "predation_fixture.h"

namespace kolmar::test {
namespace {

// Stages 1..2 (columns Larv, Fema, Male), ages 0..3. Column 1 lives at ages
// 0..1, column 2 at 1..3, nobody reaches column 3.
struct TableStore {
    TempDir dir;
    CohortStore s;
    TableStore()
    {
        s.StageCount = 2;
        s.MaxAge = 3;
        s.OutputBase = dir.file("tab");
        s.StageName(1, 1) = "Larv";
        s.StageName(1, 2) = "Fema";
        s.StageName(1, 3) = "Male";
        const int range[4][2] = {{0, 0}, {0, 1}, {1, 3}, {0, -1}};
        for (int j = 1; j <= 3; ++j) {
            s.StageAgeRange(j, 1) = range[j][0];
            s.StageAgeRange(j, 2) = range[j][1];
        }
        s.Lambda = 2;
        const auto cell = [&](int x, int j, double a, double c) {
            s.SASD(x, j) = a;
            s.Cxj(x, j) = c;
        };
        cell(0, 1, .5, 24.692);      // 12.346
        cell(1, 1, .25, 494.4);      // 123.6
        cell(1, 2, .125, .00032);    // .00004
        cell(2, 2, .0625, 1.975296); // .123456
        cell(3, 2, .0625, 197530.848); // 12345.678
    }
};

TEST(StableAgeStageTables, PredationTableRoundsByBandsAndSumsEveryAge)
{
    TableStore ts;
    PrintProductOfSASDandCxj(ts.s);
    EXPECT_EQ(ts.s.TableNo, 1);
    EXPECT_NEAR(ts.s.PsiTable, 12481.747496, 1e-9);
    const std::string dashes = "    " + std::string(29, '-');
    EXPECT_EQ(readText(ts.dir.file("tab_0E_Stable age-stage predation rate.txt")),
              crlf({"    Table 1. Product of SASD*Cxj (Total population = 1)", dashes,
                    cols({{5, " Age"}, {13, "Larv"}, {21, "Fema"}, {29, "Male "}}), dashes,
                    cols({{1, " 0 "}, {13, " 12.35 "}, {22, "-"}, {30, "- "}}),
                    cols({{1, " 1 "}, {13, " 124 "}, {22, "0"}, {30, "- "}}),
                    cols({{1, " 2 "}, {14, "-"}, {21, " .1235 "}, {30, "- "}}),
                    // a value that reaches past the next column moves it to a new line
                    cols({{1, " 3 "}, {14, "-"}, {21, " 12345.678 "}}), cols({{30, "- "}}), dashes,
                    "    Stable predation rate (psi): 12481.747496 ",
                    "    psi: Total consumption of a population at SASD (population size = 1)",
                    "    Finite predation rate (omega)= 24963.494992 ", " "}));
}

TEST(StableAgeStageTables, DistributionTableFollowsTheTableCount)
{
    TableStore ts;
    ts.s.TableNo = 2;
    ts.s.SASD(2, 2) = .06254;
    PrintSASD(ts.s);
    EXPECT_EQ(ts.s.TableNo, 3);
    const std::string text = readText(ts.dir.file("tab_0D_Stable age-stage distribution.txt"));
    EXPECT_EQ(text.substr(0, text.find("\r\n")),
              "    Table 3. Stable age-stage distribution (Total population size = 1)");
    EXPECT_NE(text.find("\r\n" + cols({{1, " 2 "}, {14, "-"}, {21, " .0625 "}, {30, "- "}}) + "\r\n"),
              std::string::npos)
        << text;
    EXPECT_EQ(text.substr(text.size() - 3), " \r\n");
}

TEST(StableAgeStageTables, PsiOfTheTableEqualsStepThreePsiAndNeedsAStep)
{
    PredationCohort c(3);
    writeStableAgeStageTables(c.s);
    EXPECT_EQ(c.predationFileCount(), 0) << "without step 3 or 3a neither table is written";
    ScriptedDialogs d;
    d.answers = {Answer::OK};
    ASSERT_TRUE(runFinitePredationRate(c.s, {SasdVariant::File10, c.file10}, d));
    writeStableAgeStageTables(c.s);
    EXPECT_TRUE(std::filesystem::exists(c.dir.file("mite_0D_Stable age-stage distribution.txt")));
    EXPECT_NEAR(c.s.PsiTable, c.s.Psi, 1e-12 * c.s.Psi);
}

} // namespace
} // namespace kolmar::test
