// SPDX-License-Identifier: GPL-3.0-or-later
// The texts of the result tables, shared by the desktop's results window and
// the page: the "-" marks outside a stage's ages and the development columns
// "P->F" and "P->M"; the statistics pages and the stage means (halves to
// even, a stage nobody completed, more than nine stages); the tab-separated
// and comma-separated forms; the file names made from the captions; the
// example's tables after a real Basic Run.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>

#include "input/open_data_file.h"
#include "consumption/basic_run.h"
#include "reports/result_tables.h"
#include "support/hand_stores.h"
#include "support/test_support.h"

namespace kolmar {
namespace {

// Step 1 (no flow record, one day per time unit) and the Basic Run.
void analyse(CohortStore& s, const std::string& dataPath)
{
    test::ScriptedDialogs dialogs;
    dialogs.answers = {Answer::No, Answer::No}; // no flow record; no specific sample
    dialogs.inputs = {std::string("1")};
    dialogs.files = {dataPath};
    ASSERT_EQ(openDataFile(s, dialogs).outcome, OpenOutcome::ReportOpened);
    BasicRun(s);
}

// A data file of a four-stage cohort (Egg, Larva, Pupa, adult) from its records.
std::string fourStageFile(int n, const std::string& records)
{
    return "Result tables\nKolmar tests\n2026-01-01\n" + std::to_string(n) +
           "\n3,4\nF,Egg,Larva,Pupa,Female\nM,Egg,Larva,Pupa,Male\nN,Egg,Larva,Pupa,Adult\nLarva,Pupa\n" + records;
}

TEST(ResultTables, RoundingHalvesToEvenWithoutTrailingZeros)
{
    struct Case {
        double value;
        int decimals;
        const char* shown;
    };
    const Case cases[] = {
        {0.125, 2, "0.12"},         {0.375, 2, "0.38"},  {-0.125, 2, "-0.12"}, {2.5, 4, "2.5"},
        {3.0, 4, "3"},              {0.00004, 4, "0"},   {123456.789, 2, "123456.79"},
        {std::nan(""), 2, "-"},     {HUGE_VAL, 4, "-"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(roundedText(c.value, c.decimals), c.shown) << c.value << " to " << c.decimals;
    EXPECT_EQ(generalText(123.456789012), "123.456789012");
    EXPECT_EQ(generalText(std::nan("")), "-");

    const Case significant[] = {
        {0.000123456, 4, "0.0001235"}, {15.7022155101297, 4, "15.7"}, {0.0625, 4, "0.0625"},
        {0, 4, "0"},                   {0.00001234567, 4, "1.235e-05"}, {1, 4, "1"},
        {std::nan(""), 4, "-"},
    };
    for (const Case& c : significant)
        EXPECT_EQ(significantText(c.value, c.decimals), c.shown) << c.value;
    EXPECT_EQ(shownText(0.000123456, significantForm(4)), "0.0001235");
    EXPECT_EQ(shownText(0.000123456, decimalsForm(4)), "0.0001");
}

// A rounded cell shows its rounded text; its full text goes into the tab- and
// comma-separated forms. Cells written as texts give the same text in both.
TEST(ResultTables, RoundedCellsGiveTheirFullValueToCopyAndCsv)
{
    TextTable t(2, 3);
    t.at(0, 0) = "x";
    t.setNumber(0, 1, 2.0 / 3.0, decimalsForm(4));
    t.setNumber(0, 2, std::nan(""), decimalsForm(4));
    t.set(1, 0, "1 to 2", "1.04 to 2.01");
    EXPECT_EQ(t.at(0, 1), "0.6667");
    EXPECT_EQ(t.full(0, 1), "0.666666666666667");
    EXPECT_TRUE(t.rounded(0, 1));
    EXPECT_EQ(t.at(0, 2), "-");
    EXPECT_EQ(t.full(0, 2), "-");
    EXPECT_FALSE(t.rounded(0, 0));
    EXPECT_EQ(t.full(1, 1), "");
    EXPECT_EQ(tabSeparated(t), "x\t0.666666666666667\t-\n1.04 to 2.01\t\t\n");
    EXPECT_EQ(commaSeparated(t), "x,0.666666666666667,-\r\n1.04 to 2.01,,\r\n");
}

// A stage column nobody reached shows "-" in every row; the development of a
// male out of the last pre-adult stage shows in the "P->M" column even at
// ages before any female was adult.
TEST(ResultTables, StageAgesAndDevelopmentColumns)
{
    test::TempDir dir;
    test::writeText(dir.file("females.txt"), fourStageFile(2, " 1,F,2,2,2,3,\n-1\n2,2,-1\n-1\n4,4,4,-1\n"
                                                              " 2,N,1,-2,\n-1\n1,1,-1\n"));
    CohortStore f;
    analyse(f, dir.file("females.txt"));
    ASSERT_EQ(f.StageCount, 4);
    for (int page = 1; page <= 4; ++page) {
        const TextTable t = resultPageTable(f, page);
        ASSERT_EQ(t.rows(), f.MaxAge + 2);
        ASSERT_EQ(t.cols(), 6);
        for (int x = 0; x <= f.MaxAge; ++x)
            EXPECT_EQ(t.at(x + 1, 5), "-") << "page " << page << ", age " << x; // no male adult
        EXPECT_NE(t.at(1, 1), "-"); // the egg column: ages 0 and 1 only
        EXPECT_NE(t.at(2, 1), "-");
        EXPECT_EQ(t.at(3, 1), "-");
    }

    test::writeText(dir.file("small.txt"), fourStageFile(3, " 1,M,1,1,1,3,\n-1\n2,-1\n-1\n3,3,3,-1\n"
                                                           " 2,F,2,2,2,3,\n-1\n2,2,-1\n-1\n4,4,4,-1\n"
                                                           " 3,N,1,-2,\n-1\n1,1,-1\n"));
    CohortStore s;
    analyse(s, dir.file("small.txt"));
    // The male leaves the pupa at age 2, the female at age 5.
    const TextTable d = resultPageTable(s, 3);
    EXPECT_EQ(d.at(0, 0), "Age");
    EXPECT_EQ(d.at(0, 1), "Egg");
    EXPECT_EQ(d.at(0, 3), "P->F");
    EXPECT_EQ(d.at(0, 4), "P->M");
    EXPECT_EQ(d.at(2 + 1, 4), "1");
    EXPECT_EQ(d.at(5 + 1, 3), "1");
    EXPECT_EQ(d.at(5 + 1, 4), "0");
    EXPECT_EQ(d.at(1 + 1, 4), "-"); // before any pupa
    // The survival page keeps the female adults' own ages in column 4.
    const TextTable sxj = resultPageTable(s, 1);
    EXPECT_EQ(sxj.at(0, 4), "Fema"); // the master list keeps four letters of an adult stage
    EXPECT_EQ(sxj.at(2 + 1, 4), "-");
    EXPECT_EQ(sxj.at(6 + 1, 4), "0.3333");
}

// The statistics pages round the means and SDs of the store and show no
// value for a stage without individuals; page 10 shows the totals unrounded.
TEST(ResultTables, StatisticPages)
{
    CohortStore s = test::fourStageHandStore();
    s.ConsStat[1] = {4, 0, 0, 0.125, 0, 0.375, 0, 0, 0, 4, 0, 2};
    s.ConsStat[2] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    s.DurStat[4] = {1, 0, 0, 12.345678, 0, 0, 0, 0, 0, 1, 0, 1};
    s.TotalConsStat.Mean = 123.456789012;
    s.TotalConsStat.SD = 0.5;
    s.TotalConsStat.SE = 0.25;

    s.ConsStat[4] = {6, 0, 0, 30.5, 0, 2, 0, 0, 0, 6, 0, 0};  // all adults
    s.ConsStat[5] = {2, 0, 0, 40.25, 0, 1, 0, 0, 0, 2, 0, 0}; // the female adults
    s.ConsStat[6] = {4, 0, 0, 25.625, 0, 4, 0, 0, 0, 4, 0, 0}; // the male adults
    s.ConsStat[7] = {9, 0, 0, 99, 0, 9, 0, 0, 0, 9, 0, 0};    // pre-adult consumption: not on the page

    const TextTable cons = resultPageTable(s, 5);
    ASSERT_EQ(cons.rows(), 5);
    ASSERT_EQ(cons.cols(), 7);
    EXPECT_EQ(cons.at(0, 0), "Age");
    EXPECT_EQ(cons.at(4, 0), "SE");
    EXPECT_EQ(cons.at(1, 1), "4");
    EXPECT_EQ(cons.at(2, 1), "0.12");
    EXPECT_EQ(cons.at(3, 1), "0.38");
    EXPECT_EQ(cons.at(4, 1), "0.19"); // 0.375 / 2 = 0.1875
    EXPECT_EQ(cons.at(1, 2), "0");
    EXPECT_EQ(cons.at(2, 2), "-");
    EXPECT_EQ(cons.at(4, 2), "-");
    // The adults: both sexes, the females, the males, each under its own heading.
    const struct {
        int col;
        const char* heading, *n, *mean, *sd, *se;
    } adults[] = {{4, "Adult", "6", "30.5", "2", "0.82"},
                  {5, "Female", "2", "40.25", "1", "0.71"},
                  {6, "Male", "4", "25.62", "4", "2"}};
    for (const auto& a : adults) {
        EXPECT_EQ(cons.at(0, a.col), a.heading);
        EXPECT_EQ(cons.at(1, a.col), a.n) << a.heading;
        EXPECT_EQ(cons.at(2, a.col), a.mean) << a.heading;
        EXPECT_EQ(cons.at(3, a.col), a.sd) << a.heading;
        EXPECT_EQ(cons.at(4, a.col), a.se) << a.heading;
    }

    const TextTable dur = resultPageTable(s, 6);
    EXPECT_EQ(dur.cols(), 5);
    EXPECT_EQ(dur.at(0, 4), "Adult");
    EXPECT_EQ(dur.at(2, 4), "12.35");

    const TextTable mean = resultPageTable(s, 10);
    ASSERT_EQ(mean.rows(), 4);
    ASSERT_EQ(mean.cols(), 2);
    EXPECT_EQ(mean.at(0, 0), "");
    EXPECT_EQ(mean.at(0, 1), "Total consumption");
    EXPECT_EQ(mean.at(1, 1), "123.456789012");
    EXPECT_EQ(mean.at(3, 0), "SE");
    EXPECT_EQ(mean.at(3, 1), "0.25");

    EXPECT_EQ(resultPageTable(s, 0).rows(), 0);
    EXPECT_EQ(resultPageTable(s, 11).rows(), 0);
}

TEST(ResultTables, StageMeans)
{
    const auto stages = test::stageMeansStore;
    CohortStore four = stages(4);
    four.DurStat[3] = StageStat{}; // nobody completed stage 3
    const TextTable t = stageMeanTable(four);
    ASSERT_EQ(t.rows(), kStageMeanRows + 1);
    ASSERT_EQ(t.cols(), 3);
    EXPECT_EQ(t.at(0, 0), "Stage");
    EXPECT_EQ(t.at(0, 1), "Mean");
    EXPECT_EQ(t.at(0, 2), "SE");
    EXPECT_EQ(t.at(1, 0), "St1");
    EXPECT_EQ(t.at(1, 1), "1.12"); // 1.125, half to even
    EXPECT_EQ(t.at(1, 2), "0.38"); // 0.375, half to even
    EXPECT_EQ(t.at(3, 1), "-");
    EXPECT_EQ(t.at(3, 2), "-");
    EXPECT_EQ(t.at(4, 0), "Adult");
    for (int r = 5; r <= kStageMeanRows; ++r)
        for (int c = 0; c < 3; ++c)
            EXPECT_EQ(t.at(r, c), "");
    EXPECT_EQ(stageMeanHeading(four), "Predatory mite on spider mites   (details in mite_00_Basic_Output.txt)");

    // Every stage of a cohort with more than nine stages has its row.
    const TextTable twelve = stageMeanTable(stages(12));
    ASSERT_EQ(twelve.rows(), 13);
    for (int j = 1; j < 12; ++j) {
        EXPECT_EQ(twelve.at(j, 0), "St" + std::to_string(j));
        EXPECT_EQ(twelve.at(j, 2), "0.38");
    }
    EXPECT_EQ(twelve.at(12, 0), "Adult");
    EXPECT_EQ(twelve.at(12, 1), "12.12");
}

TEST(ResultTables, TabAndCommaSeparatedForms)
{
    TextTable t(3, 3);
    t.at(0, 0) = "Age";
    t.at(0, 1) = "L1,L2";
    t.at(0, 2) = "say \"hi\"";
    t.at(1, 0) = "0";
    t.at(1, 1) = "0.75";
    t.at(2, 2) = "-";
    EXPECT_EQ(tabSeparated(t), "Age\tL1,L2\tsay \"hi\"\n0\t0.75\t\n\t\t-\n");
    EXPECT_EQ(commaSeparated(t), "Age,\"L1,L2\",\"say \"\"hi\"\"\"\r\n0,0.75,\r\n,,-\r\n");
    EXPECT_EQ(tabSeparated(TextTable()), "");
    EXPECT_EQ(commaSeparated(TextTable()), "");
}

TEST(ResultTables, CaptionsAndTheirFileNames)
{
    const char* const names[kResultPageCount] = {"Matrix_S",           "Matrix_G",           "Matrix_D",
                                                 "Matrix_C",           "Consumption",        "Stage_mean",
                                                 "l(x)_survival_rate", "c(x)_age-specific", "k(x)=c(x)_l(x)",
                                                 "Mean_consumption"};
    for (int page = 1; page <= kResultPageCount; ++page)
        EXPECT_EQ(captionFileName(resultPageCaption(page)), names[page - 1]) << page;
    EXPECT_EQ(resultPageCaption(7), "&l(x): survival rate");
    EXPECT_EQ(resultPageCaption(10), " Mean consumption");
    EXPECT_EQ(resultPageCaption(11), "");
    EXPECT_EQ(captionFileName("Mean of stage"), "Mean_of_stage");
    EXPECT_EQ(captionFileName("  a / b  "), "a_b");

    struct Shown {
        const char *caption, *label, *key;
    };
    for (const Shown& c : {Shown{"&l(x): survival rate", "l(x): survival rate", "l"},
                           Shown{"&c(x): age-specific ", "c(x): age-specific", "c"},
                           Shown{" Mean consumption", "Mean consumption", ""}, Shown{"Matrix S", "Matrix S", ""},
                           Shown{"Table&", "Table", ""}, Shown{"", "", ""}}) {
        EXPECT_EQ(captionLabel(c.caption), c.label) << c.caption;
        EXPECT_EQ(captionAccessKey(c.caption), c.key) << c.caption;
    }
}

// The example after a real Basic Run: the shapes of the ten pages and a few
// cells that the page's browser test also checks.
TEST(ResultTables, ExampleAfterTheBasicRun)
{
    test::TempDir dir;
    const std::string data = dir.file("ladybird.txt");
    std::filesystem::copy_file(test::sourcePath("examples/ladybird.txt"), data);
    CohortStore s;
    analyse(s, data);
    const int m = s.StageCount;
    for (int page : {1, 2, 3, 4}) {
        const TextTable t = resultPageTable(s, page);
        EXPECT_EQ(t.rows(), s.MaxAge + 2);
        EXPECT_EQ(t.cols(), m + 2);
        EXPECT_EQ(t.at(s.MaxAge + 1, 0), std::to_string(s.MaxAge));
    }
    for (int page : {7, 8, 9}) {
        const TextTable t = resultPageTable(s, page);
        EXPECT_EQ(t.rows(), s.MaxAge + 2);
        EXPECT_EQ(t.cols(), 2);
    }
    EXPECT_EQ(resultPageTable(s, 1).at(1, 1), "1");      // every egg alive at age 0
    EXPECT_EQ(resultPageTable(s, 7).at(1, 1), "1");      // l(0)
    EXPECT_EQ(resultPageTable(s, 6).at(0, m), "Adult");
    EXPECT_EQ(resultPageTable(s, 5).at(1, 1), std::to_string(s.ConsStat[1].N));
    EXPECT_EQ(resultPageTable(s, 10).at(1, 1), generalText(s.TotalConsStat.Mean));
}

} // namespace
} // namespace kolmar
