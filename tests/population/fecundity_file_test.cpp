// SPDX-License-Identifier: GPL-3.0-or-later
#include "population/fecundity_file.h"

#include <gtest/gtest.h>

#include "consumption/consumption_fixture.h"
#include "store/errors.h"

namespace kolmar::test {
namespace {

// Females 1 (adult from age 2 for 3 time units) and 3 (from age 1 for 2),
// male 2, and 4 that died as a nymph.
CohortStore smallCohort()
{
    return readCohort(cohortText("1,F,2,3,-1,-1\n2,M,1,2,-1,-1\n3,F,1,2,-1,-1\n4,N,-2,-1\n", 4,
                                 {.m = 2, .group = "Nymph,Nymph"}));
}

TEST(FecundityFile, ReadsEveryFemaleInAnyOrderWithTheTitleLineWhole)
{
    const CohortStore s = smallCohort();
    const FecundityFile f = parseFecundityFile("Eggs, cohort A\r\n3,-1\r\n 1 , 4,0,\n2.5 , -1\n", s);
    EXPECT_EQ(f.title, "Eggs, cohort A");
    ASSERT_EQ(f.eggs.size(), 5u);
    EXPECT_EQ(f.eggs[1], (std::vector<double>{4, 0, 2.5}));
    EXPECT_EQ(f.eggs[3], (std::vector<double>{0, 0})); // a lone -1: nothing laid
    EXPECT_TRUE(f.eggs[2].empty());
    EXPECT_TRUE(f.eggs[4].empty());
    EXPECT_EQ(adultStartAge(s, 1), 2);
    EXPECT_EQ(adultDuration(s, 1), 3);
}

TEST(FecundityFile, TheTemplateListsEveryFemaleWithAZeroPerAdultTimeUnitAndReadsBack)
{
    const CohortStore s = smallCohort();
    const std::string t = fecundityTemplate(s);
    EXPECT_EQ(t, "\"Life-table test - eggs per female and adult time unit\"\r\n1,\r\n0,0,0,-1\r\n3,\r\n0,0,-1\r\n");
    const FecundityFile f = parseFecundityFile(t, s);
    EXPECT_EQ(f.title, "Life-table test - eggs per female and adult time unit");
    EXPECT_EQ(f.eggs[1], (std::vector<double>(3, 0.0)));
}

TEST(FecundityFile, EveryFaultIsALocatedErrorNamingWhatIsWrong)
{
    const CohortStore s = smallCohort();
    struct Case {
        const char* text;
        const char* says;  // part of the message
        const char* where; // part of the place
    } cases[] = {
        {"t\n1,1,2,3,-1\n9,-1\n3,-1\n", "has no individual no. 9", "line 3, item 1: '9'"},
        {"t\n1,1,2,3,-1\n0,-1\n3,-1\n", "has no individual no. 0", "line 3, item 1"},
        {"t\n1,1,2,3,-1\n2,-1\n3,-1\n", "Individual no. 2 is not a female (sex code M)", "line 3, item 1"},
        {"t\n4,-1\n", "Individual no. 4 is not a female (sex code N)", "line 2, item 1"},
        {"t\n1.5,-1\n", "\"1.5\" stands where the serial number", "line 2, item 1"},
        {"t\nx,-1\n", "\"x\" stands where the serial number", "line 2, item 1"},
        {"t\n1,1,2,3,-1\n3,-1\n1,-1\n", "Female no. 1 has a second record; her first begins on line 2", "line 4, item 1"},
        {"t\n1,1,2,3,-1\n", "Female no. 3 of the data file has no record", ""},
        {"t\n1,1,2,3,4,-1\n3,-1\n", "more values than her 3 adult time units", "line 2, item 5: '4'"},
        {"t\n1,1,2,-1\n3,-1\n", "holds 2 values for her 3 adult time units", "line 2, item 4: '-1'"},
        {"t\n1,1,-2,3,-1\n3,-1\n", "adult time unit 2 are negative (-2)", "line 2, item 3"},
        {"t\n1,1,x,3,-1\n3,-1\n", "\"x\" stands where the eggs of her adult time unit 2", "line 2, item 3: 'x'"},
        {"t\n1,1,2x,3,-1\n3,-1\n", "\"2x\" stands where the eggs", "line 2, item 3"},
        {"t\n3,-1\n1,1,2,3\n", "The file ends where the eggs of her adult time unit 4 or the closing -1", "the end of the file"},
        {"t\n3,-1\n1,1,2,3,\n\n3,-1\n", "more values than her 3 adult time units, or its closing -1 is missing", "line 5"},
        {"", "The fecundity file is empty.", ""},
        {" \r\n\r\n", "The fecundity file is empty.", ""},
        {"Eggs of May,,,\r\n,,,\r\n", "holds its title line and no record of a female", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        try {
            parseFecundityFile(c.text, s, "eggs.txt");
            ADD_FAILURE() << "no error";
        } catch (const ProgramEnds& e) {
            EXPECT_EQ(e.title(), kFecundityErrorTitle);
            EXPECT_NE(e.text().find(c.says), std::string::npos) << e.text();
            EXPECT_NE(e.where().find("eggs.txt"), std::string::npos) << e.where();
            EXPECT_NE(e.where().find(c.where), std::string::npos) << e.where();
        }
    }
}

TEST(FecundityFile, BytesThatAreNoPlainTextAreRejected)
{
    const CohortStore s = smallCohort();
    EXPECT_THROW(parseFecundityFile(std::string("t\n1,\0,-1\n", 9), s), ProgramEnds);
}

} // namespace
} // namespace kolmar::test
