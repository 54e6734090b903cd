// SPDX-License-Identifier: GPL-3.0-or-later
#include "population/life_table_files.h"

#include <algorithm>
#include <cmath>
#include <set>

#include <gtest/gtest.h>

#include "input/data_items.h"
#include "input/item_reader.h"
#include "reports/age_stage_matrix_report.h"

#include "consumption/consumption_fixture.h"
#include "population/life_table_fixture.h"
#include "predation/sasd_file.h"
#include "support/cohort_generator.h"
#include "support/test_support.h"
#include "tools/data_file_header.h"

namespace kolmar::test {
namespace {

TEST(LifeTableFiles, TheCommaFilesOfAHandWorkedCohort)
{
    // One female (adult at age 1 for two time units, 2 eggs on the first)
    // and a male: λ = 1 (2/2 = 1 egg per individual at age 1: q² = 1).
    const ComputedLifeTable x = lifeTableOf(
        cohortText("1,F,1,2,-1,-1\n2,M,1,1,-1,-1\n", 2, {.m = 2, .group = "Nymph,Nymph"}), "Eggs\n1,2,0,-1\n");
    EXPECT_EQ(lifeTableByAge(x.s, x.t), crlf({"\"Life-table test\"", "\"2026-01-01\"", "\"Kolmar tests\"",
                                              "\"Age\",\"lx\",\"mx\",\"lxmx\",\"Rx\"", "0,1,0,0,0", "1,1,1,1,1",
                                              "2,.5,0,0,1"}));
    EXPECT_EQ(lifeTableByAgeStage(x.s, x.t),
              crlf({"\"Life-table test\"", "\"2026-01-01\"", "\"Kolmar tests\"",
                    "\"Age\",\"Stage\",\"fxj\",\"sxj\",\"axj\",\"exj\",\"vxj\"", "0,\"Nymph\",0,1,.4,2.5,1",
                    "1,\"Female\",2,.5,.2,2,2", "1,\"Male\",0,.5,.2,1,0", "2,\"Female\",0,.5,.2,1,0"}));
}

TEST(LifeTableFiles, Files10And10AReadBackAsTheTableExactly)
{
    CohortSpec spec;
    spec.seed = 17;
    spec.cohortSize = 50;
    const std::string data = generateCohortText(spec);
    const ComputedLifeTable x = lifeTableOf(data, generateFecundityText(computed(data), {.seed = 17}));
    for (const SasdVariant v : {SasdVariant::File10, SasdVariant::File10A}) {
        const bool withLxMx = v == SasdVariant::File10A;
        const SasdFile f = parseSasdFile(lifeTableSasdFile(x.s, x.t, withLxMx), v, x.s.MaxAge, x.s.StageCount,
                                         x.s.CohortSize);
        EXPECT_EQ(f.Lambda, *x.t.parameters.lambda);
        for (int age = 0; age <= x.s.MaxAge; ++age) {
            EXPECT_EQ(f.Rx[age], x.t.Rx[age]);
            if (withLxMx) {
                EXPECT_EQ(f.LifeTableLx[age], x.t.lx[age]);
                EXPECT_EQ(f.Mx[age], x.t.mx[age]);
            }
            for (int j = 1; j <= x.s.StageCount + 1; ++j)
                EXPECT_EQ(f.SASD(age, j), x.t.axj(age, j));
        }
        ASSERT_EQ(f.individuals.size(), static_cast<std::size_t>(x.s.CohortSize));
        for (const auto& row : f.individuals) {
            EXPECT_EQ(row.sexCode, x.s.SexCode[row.k]);
            EXPECT_EQ(row.fecundity, x.t.fecundity[row.k]);
            if (row.fecundity > 0) {
                EXPECT_EQ(row.postP, row.longevity - row.lastOvipAge - 1);
                EXPECT_LE(row.firstOvipAge, row.lastOvipAge);
            }
        }
    }
}

TEST(LifeTableFiles, NumbersHaveFifteenDigitsWhereTheyReadBackElseTheShortestExactText)
{
    const std::pair<double, const char*> cases[] = {
        {0, "0"}, {0.1, "0.1"}, {1.0 / 3, "0.3333333333333333"}, {2.0 / 3, "0.6666666666666666"},
        {1e-300, "1e-300"}, {126.95, "126.95"}, {0.1 + 0.2, "0.30000000000000004"},
        {21.0 / 40, "0.525"}, {std::nextafter(0.525, 0.0), "0.5249999999999999"}, {371.0 / 5, "74.2"},
    };
    for (const auto& [v, text] : cases)
        EXPECT_EQ(exactNumber(v), text);
}

TEST(LifeTableFiles, StagesKeepTheirWholeNamesAndTwinsTheirNumbers)
{
    struct Case {
        const char* what;
        std::vector<std::string> names; // cell j: stage j
        std::vector<std::string> expected;
    } cases[] = {
        {"seven instars",
         {"", "Egg", "Instar1", "Instar2", "Instar3", "Instar4", "Instar5", "Instar6", "Instar7"},
         {"Egg", "Instar1", "Instar2", "Instar3", "Instar4", "Instar5", "Instar6", "Instar7", "Female", "Male"}},
        {"two stages of one name", {"", "Egg", "Larva", "Larva", "Pupa"},
         {"Egg", "Larva (2)", "Larva (3)", "Pupa", "Female", "Male"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CohortSpec spec;
        spec.seed = 23;
        spec.cohortSize = 60;
        spec.stages = static_cast<int>(c.names.size());
        spec.stageNames = c.names;
        spec.nShare = 0.1;
        const std::string data = generateCohortText(spec);
        ComputedLifeTable x = lifeTableOf(data, generateFecundityText(computed(data), {.seed = 23}));
        shortenStageNames(x.s); // as the matrix report leaves them: "Inst", "Inst", ...
        ASSERT_EQ(x.s.StageName(1, 2), c.expected[1].substr(0, 4));
        for (int j = 1; j <= x.s.StageCount + 1; ++j)
            EXPECT_EQ(lifeTableStageName(x.s, j), c.expected[static_cast<std::size_t>(j - 1)]);
        // Every stage name of the file is one of the whole names, each column's own.
        ItemReader items(lifeTableByAgeStage(x.s, x.t));
        std::set<std::string> seen;
        while (const auto item = items.next())
            if (std::find(c.expected.begin(), c.expected.end(), *item) != c.expected.end())
                seen.insert(*item);
        EXPECT_GE(seen.size(), c.expected.size() - 1);
    }
}

TEST(LifeTableFiles, EveryTextReadsBackAsItselfWhateverItHolds)
{
    const std::string texts[] = {"plain",        "a, b",      "12\" disk", "\"quoted\"", "trailing  ", "  leading",
                                 "Caf\xE9 \xC5", "\"",         ",",         "a,\"b\",c",  ""};
    CohortSpec spec;
    spec.seed = 29;
    spec.cohortSize = 30;
    const std::string data = generateCohortText(spec);
    const std::string eggs = generateFecundityText(computed(data), {.seed = 29});
    for (const std::string& text : texts) {
        SCOPED_TRACE("[" + text + "]");
        ComputedLifeTable x = lifeTableOf(data, eggs);
        x.s.ProjectText = text + "P";
        x.s.DateText = "D" + text;
        x.s.UserText = text;
        x.s.StageFullName(1, 1) = text.empty() ? "E" : text;
        x.t.title = text;
        // File 10A: its heading items, and it still reads as a whole.
        const std::string file10A = lifeTableSasdFile(x.s, x.t, true);
        ItemReader a(file10A);
        EXPECT_EQ(a.next(), x.s.ProjectText);
        EXPECT_EQ(a.next(), x.s.DateText);
        EXPECT_EQ(a.next(), x.s.UserText);
        a.next();
        EXPECT_EQ(a.next(), "Life table of Kolmar from the fecundity file: " + text);
        const SasdFile f = parseSasdFile(file10A, SasdVariant::File10A, x.s.MaxAge, x.s.StageCount, x.s.CohortSize);
        EXPECT_EQ(f.Lambda, *x.t.parameters.lambda);
        // The comma files' heading and stage names.
        for (const std::string& file : {lifeTableByAge(x.s, x.t), lifeTableByAgeStage(x.s, x.t)}) {
            ItemReader c(file);
            EXPECT_EQ(c.next(), x.s.ProjectText);
            EXPECT_EQ(c.next(), x.s.DateText);
            EXPECT_EQ(c.next(), x.s.UserText);
        }
        ItemReader byStage(lifeTableByAgeStage(x.s, x.t));
        for (int k = 0; k < 11; ++k) // heading, column names, then age 0 of stage 1
            byStage.next();
        EXPECT_EQ(byStage.next(), x.s.StageFullName(1, 1));
        // The template's title is the project's.
        const FecundityFile back = parseFecundityFile(fecundityTemplate(x.s), x.s);
        EXPECT_EQ(back.title, x.s.ProjectText + " - eggs per female and adult time unit");
        // A data file's header as the tools write it.
        Printer p;
        writeDataFileHeader(p, x.s, x.s.ProjectText, x.s.StageCount, x.s.StageFullName, x.s.SpecialGroup[1],
                            x.s.SpecialGroup[2]);
        DataItems header(p.take());
        CohortStore read;
        readHeader(header, read);
        EXPECT_EQ(read.ProjectText, x.s.ProjectText);
        EXPECT_EQ(read.UserText, x.s.UserText);
        EXPECT_EQ(read.DateText, x.s.DateText);
        for (int j = 1; j <= x.s.StageCount; ++j)
            EXPECT_EQ(read.StageName(1, j), x.s.StageFullName(1, j)) << j;
    }
}

TEST(LifeTableFiles, AFecundityFileSavedFromASpreadsheetRuns)
{
    const std::string data = cohortText("1,F,1,3,-1,-1\n2,F,1,2,-1,-1\n3,M,1,1,-1,-1\n", 3,
                                        {.m = 2, .group = "Nymph,Nymph"});
    const ComputedLifeTable x = lifeTableOf(data, "\"Eggs of the cohort of 12 May, 25 C\",,,,,\r\n"
                                                  "1,0,4,2,-1,\r\n"
                                                  "2,3,1,-1,,\r\n");
    EXPECT_EQ(x.t.title, "Eggs of the cohort of 12 May, 25 C");
    EXPECT_EQ(x.t.totalEggs, 10);
    const SasdFile f = parseSasdFile(lifeTableSasdFile(x.s, x.t, true), SasdVariant::File10A, x.s.MaxAge,
                                     x.s.StageCount, x.s.CohortSize);
    EXPECT_EQ(f.Lambda, *x.t.parameters.lambda);
    // A title with quotes of its own, and one bare with empty cells after it.
    EXPECT_EQ(lifeTableOf(data, "\"The \"\"B\"\" cohort\",,\n1,0,4,2,-1\n2,3,1,-1\n").t.title, "The \"B\" cohort");
    EXPECT_EQ(lifeTableOf(data, "Eggs, 25 C,,,\n1,0,4,2,-1\n2,3,1,-1\n").t.title, "Eggs, 25 C");
}

} // namespace
} // namespace kolmar::test
