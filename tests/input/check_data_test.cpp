// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <fstream>

#include "input/check_data.h"
#include "input/data_file_texts.h"
#include "store/errors.h"
#include "support/test_support.h"

namespace kolmar {
namespace {

using test::dataHeader;

const std::string P = "\nPlease correct your data and rerun this program.";

struct ErrorCase {
    const char* what;
    std::string text; // the whole data file
    std::string message;
};

template <typename Pass>
void expectDataErrors(const std::vector<ErrorCase>& cases, Pass pass)
{
    for (const auto& c : cases) {
        CohortStore s;
        try {
            pass(s, c.text);
            ADD_FAILURE() << c.what << ": no error";
        } catch (const ProgramEnds& e) {
            EXPECT_EQ(e.title(), "Error in data file") << c.what;
            EXPECT_EQ(e.text(), c.message) << c.what;
        }
    }
}

// An F individual whose lists each hold d+1 values, so that the cursor runs
// three ages past its life span of 576 time units.
std::string listsBeyondTheTables()
{
    std::string body = "1,F,1,1,1,573,0,0,0,0,0,0";
    for (int k = 0; k < 574; ++k)
        body += ",1";
    return dataHeader(1) + body + "\n";
}

TEST(CheckData2005, EveryErrorHasItsText)
{
    const std::vector<ErrorCase> cases = {
        {"C1 serial number", dataHeader(1) + "2,F,1,1,1,1,-1,-1,-1,-1\n", "Check data of individual no. 0 or 1" + P},
        {"C1 individual numbered 0", dataHeader(2) + "1,F,1,1,1,1,-1,-1,-1,-1\n0,F,1,1,1,1,-1,-1,-1,-1\n",
         "Check data of individual no. 1 or 2" + P},
        {"C1 sex code", dataHeader(1) + "1,f,1,1,1,1,-1,-1,-1,-1\n", "Check data of individual no. 0 or 1" + P},
        // The fourth duration is never read.
        {"C2", dataHeader(1) + "1,N,2,3,6\n", "Individual no.1 is type N with adult stage. It is incorrect." + P},
        {"C3", dataHeader(1) + "1,M,2,3,-4,-1,-1,-1\n",
         "Individual no.1 is type F or M without adult stage. It is incorrect." + P},
        {"C4 survived stage", dataHeader(1) + "1,F,2,3,1,1,-1,2,-3\n",
         "Individual no.1, age3. Predation rate <0. It is incorrect." + P},
        {"C4 ages start again for each individual", dataHeader(2) + "1,F,1,1,1,1,-1,-1,-1,-1\n2,F,1,1,1,1,-1,-2\n",
         "Individual no.2, age1. Predation rate <0. It is incorrect." + P},
        {"C4 stage of death", dataHeader(1) + "1,N,2,-3,-1,1,-.5\n",
         "Individual no.1, age3. Predation rate <0. It is incorrect." + P},
        {"C4 before C5 at the (d+1)-th value", dataHeader(1) + "1,N,2,-2,-1,1,1,-2\n",
         "Individual no.1, age4. Predation rate <0. It is incorrect." + P},
        {"C5 positive", dataHeader(1) + "1,N,2,-2,-1,1,1,5\n", "Error in individual no. 1." + P},
        {"C5 zero", dataHeader(1) + "1,N,2,-2,-1,1,1,0\n", "Error in individual no. 1." + P},
        {"not a number", dataHeader(1) + "1,F,1,x,1,1\n",
         "Check data of individual no. 1\n\"x\" stands where the duration of stage 2 (Larva) should be a number." + P},
        {"file ends", dataHeader(1) + "1,F,1,1,1,1,-1,-1\n",
         "Check data of individual no. 1\nThe file ends where the consumption of stage 3 (Pupa) should follow." + P},
        {"no sex code", dataHeader(1) + "1\n",
         "Check data of individual no. 1\nThe file ends where the sex code should follow." + P},
        {"duration not whole", dataHeader(1) + "1,F,1,2.5,1,1\n",
         "Check data of individual no. 1\nThe duration of stage 2 (2.5) is not a whole number of time units." + P},
        {"life beyond age 575", dataHeader(1) + "1,F,1,1,1,600\n",
         "Check data of individual no. 1\nThe record reaches beyond age 575, the last age the tables hold." + P},
        {"lists beyond age 575", listsBeyondTheTables(),
         "Check data of individual no. 1\nThe record reaches beyond age 575, the last age the tables hold." + P},
        {"cohort of 0", "P\nU\nD\n0\n3,4\n",
         "Check the header of the data file.\nThe number of individuals (0) must be a whole number from 1 to 290." + P},
    };
    expectDataErrors(cases, [](CohortStore& s, const std::string& t) { checkDataText(s, t); });
}

TEST(CheckData2005, TakesWhatOnlyTheSecondPassRejects)
{
    for (const char* body : {
             "1,F,1,0,1,1,-1,-1,-1,-1\n",    // a duration of 0
             "1,F,1,2,1,1,-1,4,5,6,-1,-1\n", // larval list of d+1 values, the last positive
             "1,F,1,2,1,1,-1,4,5,0,-1,-1\n", // ... the last 0
         }) {
        CohortStore s;
        EXPECT_NO_THROW(checkDataText(s, dataHeader(1) + body)) << body;
    }
}

TEST(InputDataAforCheckingData, EveryErrorHasItsText)
{
    const std::vector<ErrorCase> cases = {
        {"E2", dataHeader(1) + "1,F,1,0,1,1,-1,-1,-1,-1\n", "Check data of individual no. 1\nStage duration =0?"},
        {"C6 positive", dataHeader(1) + "1,F,1,2,1,1,-1,4,5,6,-1,-1\n",
         "Check data of individual no. 1\nToo many predation data?"},
        {"C6 zero", dataHeader(1) + "1,F,1,2,1,1,-1,4,5,0,-1,-1\n",
         "Check data of individual no. 1\nToo many predation data?"},
        {"C1 N reaching the adult stage", dataHeader(1) + "1,N,1,1,1,1,-1,-1,-1,-1\n",
         "Check data of individual no. 0 or 1" + P},
    };
    expectDataErrors(cases, [](CohortStore& s, const std::string& t) { countSexesText(s, t); });
}

TEST(InputDataAforCheckingData, CountsTheSexesAndClearsWhatTheBasicRunFillsAgain)
{
    CohortStore s;
    const std::string text = test::threeIndividuals();
    checkDataText(s, text);
    countSexesText(s, text);
    EXPECT_EQ(s.CohortSize, 3);
    EXPECT_EQ(s.FemaleCount, 1);
    EXPECT_EQ(s.MaleCount, 1);
    EXPECT_EQ(s.NCount, 1);
    for (int i = 1; i <= 3; ++i) {
        EXPECT_EQ(s.FeedingDays[i], 0) << i; // else the Basic Run counts every feeding day twice
        for (int j = 0; j < kStageCols; ++j) {
            EXPECT_EQ(s.StageDuration(i, j), 0);
            EXPECT_EQ(s.IndStageConsumption(i, j), 0);
        }
        for (int x = 0; x < kDailyCells; ++x)
            EXPECT_EQ(s.DailyConsumption(i, x), 0);
    }
    for (int x = 0; x < kAgeRows; ++x)
        for (int j = 0; j < kStageCols; ++j)
            EXPECT_EQ(s.Txj(x, j), 0);
}

TEST(CheckPasses, TheBundledExamplePassesBoth)
{
    const std::string path = test::sourcePath("examples/ladybird.txt");
    ASSERT_TRUE(std::ifstream(path)) << "the bundled example is missing: " << path;
    CohortStore s;
    s.DataFilePath = path;
    CheckData2005(s);
    InputDataAforCheckingData(s);
    EXPECT_EQ(s.FemaleCount + s.MaleCount + s.NCount, s.CohortSize);
}

// Whatever is cut off the end of a good file, both passes end with a data
// error, never with anything else.
TEST(CheckPasses, EveryTruncatedFileEndsWithADataError)
{
    const std::string text = test::threeIndividuals();
    CohortStore a, b;
    for (std::size_t n = 0; n + 1 < text.size(); ++n) {
        const std::string cut = text.substr(0, n); // the last -1 is never whole
        EXPECT_THROW(checkDataText(a, cut), ProgramEnds) << n;
        EXPECT_THROW(countSexesText(b, cut), ProgramEnds) << n;
    }
}

} // namespace
} // namespace kolmar
