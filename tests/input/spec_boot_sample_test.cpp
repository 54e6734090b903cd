// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "input/data_file_texts.h"
#include "input/read_data_file.h"
#include "input/spec_boot_sample.h"
#include "store/print_layout.h"
#include "store/errors.h"
#include "support/test_support.h"

namespace kolmar {
namespace {

using test::sampleRecord;

TEST(InputSpecBootSample, ReadsTheItemsItUses)
{
    const auto sample = readSpecBootSampleText(sampleRecord("3", "17", "3,3,1"), 3);
    EXPECT_EQ(sample.SpecText1, "Ladybird bootstrap");
    EXPECT_EQ(sample.SpecText2, "A. User");
    EXPECT_EQ(sample.SpecText3, "Lab, 25 C");
    EXPECT_EQ(sample.SpecSampleSize, 3);
    EXPECT_EQ(sample.SpecSampleNo, 17);
    EXPECT_EQ(sample.SpecSample, (std::vector<int>{0, 3, 3, 1}));
}

TEST(InputSpecBootSample, MoreThanTheCohortUsesTheFirstCohortSize)
{
    // Only the drawings that are used must name an individual of the file.
    const auto sample = readSpecBootSampleText(sampleRecord("5", "2", "2,1,3,99,0"), 3);
    ASSERT_GE(sample.SpecSample.size(), 4u);
    EXPECT_EQ(sample.SpecSample[1], 2);
    EXPECT_EQ(sample.SpecSample[3], 3);
}

TEST(InputSpecBootSample, MalformedRecordsAreRejected)
{
    const std::string tail = "\nPlease choose the bootstrap sample record of this data file.";
    const struct {
        std::string record;
        std::string text;
    } cases[] = {
        {"\"a\"\n\"b\"\n", "The record ends where the third text should follow." + tail},
        {sampleRecord("3", "17", "3,1"),
         "\"Lambda\" stands where individual 3 of the sample should be a number." + tail},
        {"\"a\"\n\"b\"\n\"c\"\n\"n\",3\n\"n\",3\n\"no\",1\n1,2\n",
         "The record ends where individual 3 of the sample should follow." + tail},
        {sampleRecord("many", "17", "1,2,3"), "\"many\" stands where the sample size should be a number." + tail},
        {sampleRecord("2.5", "17", "1,2,3"),
         "The sample size (2.5) is not a whole number from 0 to 2147483647." + tail},
        {sampleRecord("2", "17", "1,2"), "The record lists 2 individuals, fewer than the 3 of the data file." + tail},
        {sampleRecord("3", "17", "1,0,2"),
         "Drawing 2 of the sample names individual no. 0; the data file holds individuals 1 to 3." + tail},
        {sampleRecord("3", "17", "1,2,4"),
         "Drawing 3 of the sample names individual no. 4; the data file holds individuals 1 to 3." + tail},
        {sampleRecord("3", "17", "1.5,2,3"),
         "Drawing 1 of the sample names individual no. 1.5; the data file holds individuals 1 to 3." + tail},
    };
    for (const auto& c : cases) {
        try {
            readSpecBootSampleText(c.record, 3);
            ADD_FAILURE() << "accepted: " << c.record;
        } catch (const ProgramEnds& e) {
            EXPECT_EQ(e.title(), "Error in bootstrap sample record");
            EXPECT_EQ(e.text(), c.text);
        }
    }
}

TEST(WriteSpecBootSampleFile, WritesTheSampledIndividualsInTheirLayout)
{
    test::TempDir dir;
    CohortStore s;
    s.DataFilePath = dir.file("mite.txt");
    s.OutputBase = dir.file("mite");
    test::writeText(s.DataFilePath, test::dataHeader(2) +
                                        "1,M,2,3,6,2,-1,2,5,5,-1,-1,2,1,-1\n"
                                        "2,N,3,2,-4,-1,3,.5,-1,-1\n");
    SpecBootSample sample;
    sample.SpecText1 = "Boot";
    sample.SpecText2 = "Second";
    sample.SpecText3 = "Third";
    sample.SpecSampleSize = 2;
    sample.SpecSampleNo = 7;
    sample.SpecSample = {0, 2, 1};
    const std::string path = WriteSpecBootSampleFile(s, sample);
    EXPECT_EQ(path, dir.file("mite_0_data of spec bootsample_7.txt"));
    EXPECT_EQ(test::readText(path), test::crlf({
                                        "\"Boot: 7\"",
                                        "\"Third\"",
                                        "\"Second\"",
                                        "2",
                                        "3,4",
                                        "F,Egg,Larva,Pupa,Female",
                                        "M,Egg,Larva,Pupa,Male",
                                        "N,Egg,Larva,Pupa,N",
                                        "\"Larva\",\"Pupa\"",
                                        " 1 ,N, 3 , 2 ,-4 ",
                                        "-1 ",
                                        " 3 , .5 ,-1 ",
                                        "-1 ",
                                        " 2 ,M, 2 , 3 , 6 , 2 ",
                                        "-1 ",
                                        " 2 , 5 , 5 ,-1 ",
                                        "-1 ",
                                        " 2 , 1 ,-1 ",
                                    }));
}

TEST(WriteSpecBootSampleFile, NothingIsWrittenForARecordThatDoesNotFit)
{
    test::TempDir dir;
    CohortStore s;
    s.DataFilePath = dir.file("mite.txt");
    s.OutputBase = dir.file("mite");
    test::writeText(s.DataFilePath, test::threeIndividuals());
    SpecBootSample sample;
    sample.SpecSampleNo = 1;
    sample.SpecSample = {0, 1, 2}; // two drawings for a cohort of three
    EXPECT_THROW(WriteSpecBootSampleFile(s, sample), ProgramEnds);
    EXPECT_FALSE(std::filesystem::exists(dir.file("mite_0_data of spec bootsample_1.txt")));
}

// The sample file reads back through the data file reader as the sampled
// individuals themselves, awkward records included: a stage name holding a
// comma, a list of d+1 values with no -1, exponents, bytes outside ASCII.
TEST(WriteSpecBootSampleFile, ReadsBackAsTheSampledIndividuals)
{
    const std::string text =
        "Proj\nUser\nDate\n3\n3,4\n"
        "F,\"Egg, early\",Larva,Pupa,Female\nM,Egg,Larva,Pupa,Male\nN,Egg,Larva,Pupa\xE9,\"\"\nLarva,Pupa\n"
        "1,F,2,3,6,3,-1,2,5,5,7,-1,4,1E-05,-1\n"
        "2,M,1,1,1,2,0,-1,.25,-1,3,3,3,1,2\n"
        "3,N,3,2,-4,-1,3,5,-1,1,2,3,4,-1\n";
    CohortStore original;
    readDataText(original, text);

    const std::vector<int> drawn = {0, 3, 1, 3};
    SpecBootSample sample;
    sample.SpecText1 = "T1";
    sample.SpecSampleNo = 1;
    sample.SpecSample = drawn;
    CohortStore copy;
    readDataText(copy, specBootSampleBytes(original, sample));

    EXPECT_EQ(copy.ProjectText, "T1: 1");
    EXPECT_EQ(copy.CohortSize, 3);
    EXPECT_EQ(copy.StageCount, 4);
    for (int t = 1; t <= 3; ++t) {
        EXPECT_EQ(copy.TypeCode[t], original.TypeCode[t]);
        for (int j = 1; j <= 4; ++j)
            EXPECT_EQ(copy.StageName(t, j), original.StageName(t, j));
    }
    EXPECT_EQ(copy.SpecialGroup, original.SpecialGroup);
    for (int i = 1; i <= 3; ++i) {
        const int k = drawn[i];
        EXPECT_EQ(copy.SexCode[i], original.SexCode[k]);
        EXPECT_EQ(copy.LifeSpan[i], original.LifeSpan[k]);
        EXPECT_EQ(copy.FeedingDays[i], original.FeedingDays[k]);
        for (int j = 1; j <= 4; ++j) {
            EXPECT_EQ(copy.StageDuration(i, j), original.StageDuration(k, j)) << i << "," << j;
            EXPECT_EQ(copy.IndStageConsumption(i, j), original.IndStageConsumption(k, j));
            EXPECT_EQ(copy.rawConsumption(i, j), original.rawConsumption(k, j)) << i << "," << j;
        }
        for (int x = 0; x < kDailyCells; ++x)
            EXPECT_EQ(copy.DailyConsumption(i, x), original.DailyConsumption(k, x)) << i << "," << x;
    }
}

} // namespace
} // namespace kolmar
