// SPDX-License-Identifier: GPL-3.0-or-later
// The shape of the bootstrap column files, the names of the stage families
// (stage names made safe), and the text field "-" for replicate values that
// do not exist.
#include <gtest/gtest.h>

#include "boot_fixture.h"
#include "bootstrap/boot_data_files.h"
#include "store/print_layout.h"

namespace kolmar::test {
namespace {

// The bootstrap runs into a temporary folder, outputs() collects the files by name, and lines()
// cuts each at CR LF so that single lines can be compared with store and replicate values in their
// printed form. The column files share one shape: a heading, two notes each followed by its number
// (n, then B), the whole-cohort record, and one line per replicate. The last test calls the
// writers directly on a store filled by hand, to reach replicates without a value. lines() drops
// text after the last line end.
std::vector<std::string> lines(const std::string& text)
{
    std::vector<std::string> out;
    std::size_t from = 0;
    for (std::size_t at; (at = text.find("\r\n", from)) != std::string::npos; from = at + 2)
        out.push_back(text.substr(from, at - from));
    return out;
}

TEST(BootstrapDataFiles, OwnSamplesWriteTheColumnFilesOfC0AndEveryStage)
{
    BootCohort c;
    const BootstrapRun run = runOwnSamples(c, 5, 25, 42);
    ASSERT_EQ(run.outcome, BootstrapOutcome::Completed);
    const auto files = c.outputs();
    const CohortStore& s = c.s;

    const auto c0 = lines(files.at("mite_4_Boot_C0.txt"));
    // Five heading lines, the whole-cohort record and five replicates. Replicates count from 1, so
    // replicate b stands at index 5 + b.
    ASSERT_EQ(c0.size(), 5u + 1u + 5u);
    EXPECT_EQ(c0[0], "\"" + s.DateText + "-C0\"");
    EXPECT_EQ(c0[1], "\"Next line is the bootstrap sample size (n)\"");
    EXPECT_EQ(c0[2], "25");
    EXPECT_EQ(c0[3], "\"Next line is the effective bootstrap numbers (B) \"");
    EXPECT_EQ(c0[4], "5");
    EXPECT_EQ(c0[5], "\"C0\",25," + generalNumber(s.C0Basic));
    for (int b = 1; b <= 5; ++b)
        EXPECT_EQ(c0[static_cast<std::size_t>(5 + b)], generalNumber(run.replicates.BootC0[b]));

    // Stage names as the data file gives them; "/" is not part of a file name.
    EXPECT_EQ(s.StageName(1, 2), "Proto/nymph");
    // A number in a name does not mean the same group in every family: 5 is the female adult in
    // the Uj files and the male adult in the Zj files.
    for (const char* name : {"mite_boot-U_2_Proto_nymph duration.txt", "mite_boot-U_4_Adult duration.txt",
                             "mite_boot-X1_Pj-7 Stage consump per ind survived Preadult.txt",
                             "mite_boot-Uj_5_Stage consump per ind entered Female adult.txt",
                             "mite_boot-Y_Stage consumption_Sex_F_4_Adult.txt",
                             "mite_boot-V_2_Larva-to-Proto_nymph duration.txt",
                             "mite_boot-V_3_Larva-to-Deutonymph (preadult) duration.txt",
                             "mite_boot-V_4_Larva-to-Adult duration (total longevity).txt",
                             "mite_Boot-Q_Dj-7-Stage daily predation_preadults.txt",
                             "mite_boot-W_Zj_1_Stage net consumption-Larva.txt",
                             "mite_boot-W_Zj_5_Stage net consumption-Male adult.txt",
                             "mite_4c_boot-C0 frequency.txt", "mite_0B_Boot_Output.txt", "mite_11_Boot_samples.txt"})
        EXPECT_TRUE(files.count(name)) << name;
    // Without step 3 or 3a only the C0 file of the parameters.
    EXPECT_FALSE(files.count("mite_5_Boot_Psi_Stable Predation.txt"));
    EXPECT_FALSE(files.count("mite_7_Boot_Qp.txt"));

    const auto total = lines(files.at("mite_boot-V_4_Larva-to-Adult duration (total longevity).txt"));
    EXPECT_EQ(total[0], "\"" + s.DateText + "-total longevity\"");
    EXPECT_EQ(total[5], "\"Total longevity\"," + generalNumber(s.DurStat[4].NKept) + "," +
                            generalNumber(s.CumDurStat[4].Mean));

    const auto daily = lines(files.at("mite_Boot-Q_Dj-1-Stage daily predation_Larva.txt"));
    // Unlike the C0 file, this family ends with a line of -1 after the replicates, hence the
    // twelfth line.
    ASSERT_EQ(daily.size(), 5u + 1u + 5u + 1u);
    EXPECT_EQ(daily[4], "5");
    // These values are print-formatted, with a sign position in front and a space behind, so
    // generalNumber would not match.
    EXPECT_EQ(daily[6], printFormatted(run.replicates.BootStageDaily(1, 1)));
    EXPECT_EQ(daily.back(), "-1");

    const auto firstStage = lines(files.at("mite_boot-W_Zj_1_Stage net consumption-Larva.txt"));
    EXPECT_EQ(firstStage[0], "\"" + s.DateText + "Larva\"");
    EXPECT_EQ(firstStage[2], "25");
    // The count beside the stage is the number that entered it, not the sample size given in the
    // heading.
    EXPECT_EQ(firstStage[5], "\"Larva\"," + generalNumber(s.StageEntrantTotal[1]) + "," + generalNumber(s.ZjChart[1]));

    const auto report = lines(files.at("mite_0B_Boot_Output.txt"));
    EXPECT_EQ(report[5], "    Table 1. Table of net consumption rate");
    // The serial number field takes 7 characters, so the next free column is 8. Another 26 - 8 =
    // 18 spaces bring the value to column 26, as Tab(26) does.
    EXPECT_EQ(report[9], "     1 " + std::string(26 - 8, ' ') + printFormatted(roundTo(run.replicates.BootC0[1], 4)));
}

TEST(BootstrapDataFiles, OwnSamplesOfAnotherSizeAnnounceTheirNAndLeaveTheCohortSize)
{
    BootCohort c;
    ASSERT_EQ(c.s.CohortSize, 25);
    const BootstrapRun run = runOwnSamples(c, 4, 30, 11);
    ASSERT_EQ(run.outcome, BootstrapOutcome::Completed);
    // The run may change SampleSize only. Were CohortSize overwritten with 30, later steps on the
    // same store would count individuals that do not exist.
    EXPECT_EQ(c.s.CohortSize, 25);
    EXPECT_EQ(c.s.SampleSize, 30);
    const auto files = c.outputs();
    const auto c0 = lines(files.at("mite_4_Boot_C0.txt"));
    EXPECT_EQ(c0[2], "30");
    // The record pairs the new n with the C0 of the original 25 individuals, which resampling does
    // not change.
    EXPECT_EQ(c0[5], "\"C0\",30," + generalNumber(c.s.C0Basic));
    const auto duration = lines(files.at("mite_boot-U_1_Larva duration.txt"));
    EXPECT_EQ(duration[2], "30");
    const auto firstStage = lines(files.at("mite_boot-W_Zj_1_Stage net consumption-Larva.txt"));
    EXPECT_EQ(firstStage[2], "30");
    // The pre-adult z file counts the cohort of the data file.
    const auto preadult = lines(files.at("mite_boot-W_Zj_7_Stage net consumption-Preadult.txt"));
    EXPECT_EQ(preadult[2], "25");
    EXPECT_EQ(preadult[5], "\"Preadult\",25," + generalNumber(c.s.ZPreadult));
}

TEST(BootstrapDataFiles, AReplicateWithoutQpHasNoPcAndEmptyGroupsHaveNoMean)
{
    TempDir dir;
    CohortStore s;
    s.OutputBase = dir.file("x");
    s.DateText = "D";
    s.CohortSize = 9;
    s.SampleSize = 9;
    s.StageCount = 2;
    // Pc is the inverse of Qp, so a whole-cohort Qp of 0.5 must appear as Pc 2 in the record.
    s.R0Original = 10;
    s.QpOriginal = 0.5;
    BootReplicates r;
    r.resize(3, 2, 3);
    // Entry 0 is unused. The three replicates are an ordinary Qp of 2 with Pc .5, a Qp of 0 that
    // has no inverse, and a Qp that does not exist.
    r.BootQp = {0, 2, 0, kNoValue};
    WriteBootstrapPc(s, r);
    WriteBootstrapQpInColumn(s, r);
    const auto pc = lines(readText(dir.file("x_8_Boot_Pc_Conversion.txt")));
    EXPECT_EQ(pc[5], "\"Pc conversion rate\",9,2");
    EXPECT_EQ(std::vector<std::string>(pc.begin() + 6, pc.end()), (std::vector<std::string>{".5", "\"-\"", "\"-\""}));
    // The numbered file has one more heading line than the plain one, so replicate b stands at
    // index 6 + b.
    const auto serial = lines(readText(dir.file("x_8a_Boot_Pc Conversion with SN.txt")));
    EXPECT_EQ(serial[5], "\"Pc\",9,2");
    EXPECT_EQ(serial[6], "\"Serial no.\",\"Pc(i)\"");
    EXPECT_EQ(serial[8], "2,\"-\"");
    const auto qp = lines(readText(dir.file("x_7a_Boot_Qp with serial no.txt")));
    EXPECT_EQ(qp[5], "\"Qp\",9,.5");
    // A Qp of 0 is a real result and is written as 0; only the missing one becomes a dash. In the
    // Pc file both are dashes.
    EXPECT_EQ(qp[8], "2,0");
    EXPECT_EQ(qp[9], "3,\"-\"");

    s.R0Original = 0; // no Qp of the whole cohort
    WriteBootstrapPc(s, r);
    // QpOriginal still holds 0.5 here, so the dash shows that the writer looks at R0Original and
    // not at Qp alone.
    EXPECT_EQ(lines(readText(dir.file("x_8_Boot_Pc_Conversion.txt")))[5], "\"Pc conversion rate\",9,\"-\"");

    s.DurStat[1].NKept = 4;
    s.DurStat[1].Mean = 3;
    s.StageName(1, 1) = "Egg";
    // Only the first replicate gets a mean. The other two stay as resize left them and must come
    // out as dashes, not as a duration of 0.
    r.BootDurMean(1, 1) = 2.5;
    WriteBootstageMeaninColumn(s, r);
    const auto egg = lines(readText(dir.file("x_boot-U_1_Egg duration.txt")));
    EXPECT_EQ(std::vector<std::string>(egg.begin() + 6, egg.end()), (std::vector<std::string>{"2.5", "\"-\"", "\"-\""}));
}

} // namespace
} // namespace kolmar::test
