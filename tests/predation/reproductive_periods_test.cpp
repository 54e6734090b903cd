// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cmath>

#include "layout_lines.h"
#include "predation/finite_predation_rate.h"
#include "predation/reproductive_periods.h"
#include "predation_fixture.h"
#include "store/print_layout.h"

namespace kolmar::test {
namespace {

// Three individuals that lived 30 time units and ate x+1 at age x; 1 and 2
// are females in the data file, 3 a male.
CohortStore threeAdults()
{
    CohortStore s;
    s.resetCohort(3);
    s.CohortSize = 3;
    s.SexCode = {"", "F", "F", "M"};
    for (int i = 1; i <= 3; ++i) {
        s.LifeSpan[i] = 30;
        for (int x = 0; x < 30; ++x)
            s.DailyConsumption(i, x) = x + 1;
        s.DailyConsumption(i, 31) = -1; // the end mark
        s.FileSexCode[i] = s.SexCode[i];
        s.Longevity[i] = 30;
    }
    return s;
}

void oviposition(CohortStore& s, int i, double first, double last, double longevity, double eggs = 40)
{
    s.Fecundity[i] = eggs;
    s.FirstOvipAge[i] = first;
    s.LastOvipAge[i] = last;
    s.Longevity[i] = longevity;
}

std::string table(CohortStore& s)
{
    computeReproductivePeriods(s);
    CalculateMeanSEofAPOPandTPOPConsume(s);
    Printer p;
    printReproductivePeriods(p, s);
    return p.take();
}

const std::string kEq = "    " + std::string(75, '=');
const std::string kDash = "    " + std::string(75, '-');

std::string row(const std::string& label, const std::vector<std::string>& v)
{
    return cols({{5, label}, {15, v[0]}, {25, v[1]}, {40, v[2]}, {50, v[3]}, {60, v[4]}, {70, v[5]}});
}

TEST(ReproductivePeriods, WorkedFemaleWithOneFemaleAndNoSpread)
{
    CohortStore s = threeAdults();
    oviposition(s, 1, 10, 20, 30);
    const std::string text = table(s);
    // TPOP ages 0..9, oviposition ages 10..20, post-oviposition ages 21..29
    // (age 30 lies beyond her life).
    EXPECT_EQ(s.TPOPCon[1], 55);
    EXPECT_EQ(s.OviCon[1], 176);
    EXPECT_EQ(s.PostCon[1], 234);
    EXPECT_EQ(s.OviP[1], 11);
    EXPECT_EQ(s.PostP[1], 9);
    const std::vector<std::string> none(6, " - ");
    EXPECT_EQ(text, crlf({"    ", kEq, row("Ind.", {"TPOP", "TPOPCon", "OviP", "OviCon", "PostP", "PostCon"}),
                          kDash, row(" 1 ", {" 10 ", " 55 ", " 11 ", " 176 ", " 9 ", " 234 "}), kDash,
                          row("n", std::vector<std::string>(6, " 1 ")), kDash,
                          row("Mean", {" 10 ", " 55 ", " 11 ", " 176 ", " 9 ", " 234 "}), kDash, row("SD", none),
                          kDash, row("SE", none), kDash, "    TPOP: total preoviposition period.",
                          "    TPOPCon: Total consumption during TPOP.", "    OviP: Oviposition period.",
                          "    OviCon: Total consumption during oviposition period.",
                          "    PostP: Post oviposition period.",
                          "    PostCon: Total consumption during post oviposition period."}));
}

TEST(ReproductivePeriods, NoReproductiveFemaleHasNoMean)
{
    CohortStore s = threeAdults();
    const std::string text = table(s);
    EXPECT_NE(text.find(row("n", std::vector<std::string>(6, " 0 ")) + "\r\n"), std::string::npos);
    EXPECT_NE(text.find(row("Mean", std::vector<std::string>(6, " - ")) + "\r\n"), std::string::npos);
    EXPECT_EQ(text.find(" 1 "), std::string::npos) << "no female line";
}

TEST(ReproductivePeriods, TwoFemalesStatisticsAndSexCodesOfBothFiles)
{
    CohortStore s = threeAdults();
    oviposition(s, 1, 10, 20, 30);
    // Female 2's longevity in the life table runs past her life: the end mark
    // of her record is not consumption.
    oviposition(s, 2, 5, 5, 32);
    const std::string text = table(s);
    EXPECT_EQ(s.TPOPCon[2], 15);        // ages 0..4
    EXPECT_EQ(s.OviCon[2], 6);          // age 5
    EXPECT_EQ(s.PostCon[2], 465 - 21);  // ages 6..29
    EXPECT_EQ(s.PostP[2], 26);
    EXPECT_EQ(s.ReproFemaleCount, 2);
    EXPECT_DOUBLE_EQ(s.TPOPStat.Mean, 7.5);
    EXPECT_DOUBLE_EQ(s.TPOPStat.SD, std::sqrt(12.5));
    EXPECT_DOUBLE_EQ(s.TPOPStat.SE, 2.5);
    EXPECT_NE(text.find(row("SE", {" 2.5 ", " 20 ", " 5 ", " 85 ", " 8.5 ", " 105 "}) + "\r\n"), std::string::npos)
        << text;

    // A female of the life table that the data file holds as a male counts in
    // the statistics and has no line; a data-file female that the life table
    // does not hold as "F" has a line and does not count.
    s.FileSexCode[3] = "F";
    s.Fecundity[3] = 12;
    s.FirstOvipAge[3] = s.LastOvipAge[3] = 12;
    s.FileSexCode[2] = "M";
    const std::string mixed = table(s);
    EXPECT_EQ(s.ReproFemaleCount, 2);
    EXPECT_EQ(s.TPOPStat.Mean, 11);
    EXPECT_NE(mixed.find("\r\n" + cols({{5, " 2 "}, {15, " 5 "}, {25, " 0 "}, {40, " 1 "}})), std::string::npos);
    EXPECT_EQ(mixed.find("\r\n" + cols({{5, " 3 "}})), std::string::npos);
}

TEST(ReproductivePeriods, Step3aReportOnAGeneratedCohort)
{
    PredationCohort c(23);
    ScriptedDialogs d;
    d.answers = {Answer::OK};
    ASSERT_TRUE(runFinitePredationRate(c.s, {SasdVariant::File10A, c.file10A}, d));
    int females = 0;
    double tpop = 0;
    for (int i = 1; i <= c.s.CohortSize; ++i)
        if (c.t.sex[i] == "F" && c.t.fecundity[i] > 0) {
            ++females;
            tpop += c.t.firstOvip[i];
        }
    ASSERT_GE(females, 2);
    EXPECT_EQ(c.s.ReproFemaleCount, females);
    EXPECT_DOUBLE_EQ(c.s.TPOPStat.Mean, tpop / females);
    const std::string report = readText(c.dir.file("mite_0A_Finite_Predation_Rate_etc.txt"));
    EXPECT_NE(report.find(row("n", std::vector<std::string>(6, printFormatted(females))) + "\r\n"), std::string::npos);
}

} // namespace
} // namespace kolmar::test
