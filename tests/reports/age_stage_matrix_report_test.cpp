// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "input/read_data_file.h"
#include "consumption/age_stage_matrices.h"
#include "consumption/net_consumption.h"
#include "consumption/stage_statistics.h"
#include "consumption/three_individuals.h"
#include "reports/age_stage_matrix_report.h"
#include "store/print_layout.h"
#include "support/test_support.h"

namespace kolmar {
namespace {

using test::crlf;

std::string dataFile(int n, const std::string& records)
{
    return "Matrix test\nA. User\n2026-01-05\n" + std::to_string(n) +
           "\n3,4\nF,Egg,Larva,Pupa,Female\nM,Egg,Larva,Pupa,Male\nN,Egg,Larva,Pupa,N\nLarva,Pupa\n" + records;
}

CohortStore cohortOf(int n, const std::string& records)
{
    CohortStore s;
    readDataText(s, dataFile(n, records));
    life01(s);
    life03(s);
    return s;
}

// The hand-placed cohort of three (its n(x,j), c(x,j) and the values worked
// from them are in three_individuals.h), with its net consumption computed.
CohortStore threeIndividuals()
{
    CohortStore s = test::threeIndividualsByHand();
    life04(s);
    s.EffectivePredators = 3;
    s.MeanEffectivePredation = 8;
    return s;
}

// A line built from texts placed at given columns (numbered from 1).
std::string at(const std::vector<std::pair<int, std::string>>& cells)
{
    std::string line;
    for (const auto& [col, text] : cells) {
        EXPECT_LE(static_cast<int>(line.size()) + 1, col) << "cell at column " << col << " overlaps: " << line;
        line.resize(static_cast<std::size_t>(col - 1), ' ');
        line += text;
    }
    return line;
}

std::string rule(char c, int n, const std::string& lead = " ") { return lead + std::string(static_cast<std::size_t>(n), c); }

// The pages of a report: the text between page-break lines.
std::vector<std::string> pages(const std::string& report)
{
    std::vector<std::string> out;
    std::size_t pos = 0;
    while (true) {
        const std::size_t next = report.find("\b\r\n", pos);
        out.push_back(report.substr(pos, next == std::string::npos ? std::string::npos : next - pos));
        if (next == std::string::npos)
            return out;
        pos = next + 3;
    }
}

std::vector<std::string> linesOf(const std::string& text)
{
    std::vector<std::string> out;
    std::size_t pos = 0, next;
    while ((next = text.find("\r\n", pos)) != std::string::npos) {
        out.push_back(text.substr(pos, next - pos));
        pos = next + 2;
    }
    return out;
}

std::string pageLine(int page) { return at({{70, "Page " + std::to_string(page) + " "}}); }

const std::string kNameBand = crlf({rule('-', 57), at({{8, "Egg"}, {19, "Larv"}, {30, "Pupa"}, {41, "Fema"}, {52, "Male "}}),
                                    rule('-', 57)});

std::vector<std::string> matrixHeader(int page, const std::string& title, const std::string& subtitle)
{
    return {pageLine(page),
            " Table " + std::to_string(page) + "." + title,
            at({{10, subtitle}}),
            rule('=', 60),
            " Age     Egg       Larv      Pupa      Fema      Male ",
            " (x)     j=1       j=2       j=3       j=4       j=5",
            rule('-', 60)};
}

TEST(AgeStageMatrixReport, StageNamesAreShortened)
{
    CohortStore s = threeIndividuals();
    s.StageName(1, 2) = "L"; // shorter than 4 characters stays as it is
    shortenStageNames(s);
    EXPECT_EQ(s.StageName(1, 1), "Egg");
    EXPECT_EQ(s.StageName(1, 2), "L");
    EXPECT_EQ(s.StageName(1, 3), "Pupa");
    EXPECT_EQ(s.StageName(1, 4), "Fema");
    EXPECT_EQ(s.StageName(1, 5), "Male");
    EXPECT_EQ(s.StageName(2, 4), "Male"); // other rows untouched
}

class MatrixSection : public ::testing::Test {
protected:
    void SetUp() override
    {
        s = threeIndividuals();
        writeAgeStageMatrices(s);
        report = s.Report.out().bytes();
        page = pages(report);
    }
    CohortStore s;
    std::string report;
    std::vector<std::string> page;
};

TEST_F(MatrixSection, NineTablesOnNinePages)
{
    ASSERT_EQ(page.size(), 10u);
    EXPECT_EQ(page[0], "");
    EXPECT_EQ(s.PageNo, 9);
    EXPECT_EQ(s.TableNo, 9);
    EXPECT_EQ(report.find("nan"), std::string::npos);
    EXPECT_EQ(report.find("inf"), std::string::npos);
}

// The first three matrices of the section: header, one row per age, and the
// notes under each.
struct MatrixCase {
    const char* name;
    int page;
    const char* title;
    const char* subtitle;
    std::vector<std::vector<std::pair<int, std::string>>> rows;
    std::vector<std::string> notes;
};

// A case shows by its name in the test list and in failure messages.
void PrintTo(const MatrixCase& c, std::ostream* os) { *os << c.name; }

class MatrixTable : public testing::TestWithParam<MatrixCase> {};

TEST_P(MatrixTable, HeaderRowsAndNotes)
{
    const MatrixCase& c = GetParam();
    CohortStore s = threeIndividuals();
    writeAgeStageMatrices(s);
    const auto page = pages(s.Report.out().bytes());
    ASSERT_GT(page.size(), static_cast<std::size_t>(c.page)) << c.name;
    auto lines = matrixHeader(c.page, c.title, c.subtitle);
    for (const auto& cells : c.rows)
        lines.push_back(at(cells));
    lines.insert(lines.end(), c.notes.begin(), c.notes.end());
    EXPECT_EQ(page[static_cast<std::size_t>(c.page)], crlf(lines)) << c.name;
}

const MatrixCase kMatrices[] = {
    {"MatrixN", 1, " Age-stage-specific survival number matrix (matrix N)",
     " (N(x,j) is the survival number at each age-stage unit)",
     {
         {{1, " 0 "}, {10, " 3 "}, {21, "-"}, {31, "-"}, {41, "-"}, {51, "- "}},
         {{1, " 1 "}, {11, "-"}, {20, " 3 "}, {31, "-"}, {41, "-"}, {51, "- "}},
         {{1, " 2 "}, {11, "-"}, {20, " 1 "}, {30, " 1 "}, {41, "-"}, {51, "- "}},
         {{1, " 3 "}, {11, "-"}, {21, "-"}, {30, " 2 "}, {41, "-"}, {51, "- "}},
         {{1, " 4 "}, {11, "-"}, {21, "-"}, {31, "-"}, {40, " 1 "}, {50, " 1  "}},
         {{1, " 5 "}, {11, "-"}, {21, "-"}, {31, "-"}, {40, " 1 "}, {51, "- "}},
     },
     {rule('-', 60), " Attention!  This matrix N should be exactly the same as TAVERIN output."}},
    {"MatrixCWithItsNotes", 2, " Age-stage-specific consumption rate matrix (Matrix C)",
     " (C(x,j) is the mean consumption rate at each age-stage unit)",
     {
         {{1, " 0 "}, {11, "0"}, {21, "-"}, {31, "-"}, {41, "-"}, {51, "- "}},
         {{1, " 1 "}, {11, "-"}, {20, " 2 "}, {31, "-"}, {41, "-"}, {51, "- "}},
         {{1, " 2 "}, {11, "-"}, {20, " 3 "}, {31, "0"}, {41, "-"}, {51, "- "}},
         {{1, " 3 "}, {11, "-"}, {21, "-"}, {31, "0"}, {41, "-"}, {51, "- "}},
         {{1, " 4 "}, {11, "-"}, {21, "-"}, {31, "-"}, {40, " 4 "}, {50, " 6  "}},
         {{1, " 5 "}, {11, "-"}, {21, "-"}, {31, "-"}, {40, " 5 "}, {51, "- "}},
     },
     {
         rule('-', 60),
         " C(x,j) = T(x,j)/N(x,j)",
         rule('-', 60),
         " If this file is feeding rate or predation rate, it is c(x,j).",
         rule('-', 60),
         " If this file is non-effective parasitism rate, it is d(x,j).",
         " Attention: it is different from the developmental rate matrix d(x,j) in life table.",
         rule('-', 60),
         " If this file is total killing data, it is p(x,j).",
         " Attention: it is different from the distribution of mortality p(x,j) in life table.",
         rule('-', 60),
     }},
    {"MatrixBAndItsSum", 3, " Age-stage-specific net consumption rate (Matrix B)", " b(x,j) = s(x,j)*c(x,j)",
     {
         {{1, " 0 "}, {11, "0"}, {21, "-"}, {31, "-"}, {41, "-"}, {51, "- "}},
         {{1, " 1 "}, {11, "-"}, {20, " 2 "}, {31, "-"}, {41, "-"}, {51, "- "}},
         {{1, " 2 "}, {11, "-"}, {20, " 1 "}, {31, "0"}, {41, "-"}, {51, "- "}},
         {{1, " 3 "}, {11, "-"}, {21, "-"}, {31, "0"}, {41, "-"}, {51, "- "}},
         {{1, " 4 "}, {11, "-"}, {21, "-"}, {31, "-"}, {40, " 1.3333 "}, {50, " 2  "}},
         {{1, " 5 "}, {11, "-"}, {21, "-"}, {31, "-"}, {40, " 1.6667 "}, {51, "- "}},
     },
     {rule('-', 60), " ", " Sum of matrix B = 8  (It is the net predation rate or net consumption rate.)"}},
};

INSTANTIATE_TEST_SUITE_P(ThreeIndividuals, MatrixTable, testing::ValuesIn(kMatrices),
                         [](const testing::TestParamInfo<MatrixCase>& info) { return std::string(info.param.name); });

TEST_F(MatrixSection, StageTablesOfZjSjAndDj)
{
    EXPECT_EQ(page[4], crlf({pageLine(4), " Table 4. Stage-specific net consumption rate z(j)",
                             at({{11, "z(j) = sum[b(x,j)], {x, stage begin, stage end}"}})}) +
                           kNameBand +
                           crlf({at({{5, "   0"}, {18, " 3 "}, {27, "   0"}, {40, " 3 "}, {51, " 2  "}}),
                                 rule('-', 57), " Total net consumption rate = 8 "}));
    EXPECT_EQ(page[5], crlf({pageLine(5), " Table 5. s(j): Sum of s(x,j) of each stage, {x, stage begin, stage end}"}) +
                           kNameBand +
                           crlf({at({{7, " 1 "}, {18, " 1.3333 "}, {29, " 1 "}, {40, " .6667 "}, {51, " .3333 "}}),
                                 rule('-', 57), " s(j) is the net duration that an individual stays in stage j.",
                                 " Sum[s(j)] = Sum[Sum[s(x,j)]]= 4.33333333333333 ",
                                 " The summation of s(x,j) is exactly the mean longevity of all individuals in Table 1."}));
    EXPECT_EQ(page[6], crlf({pageLine(6), " Table 6. Daily mean consumption rate D(j): based on z(j) and s(j)"}) +
                           kNameBand +
                           crlf({at({{7, " 0 "}, {18, " 2.25 "}, {29, " 0 "}, {40, " 4.5 "}, {51, " 6  "}}),
                                 rule('-', 57), " D(j) = z(j)/s(j)",
                                 " Sum[D(j)*s(j)] =  8 = the net consumption rate (C0).",
                                 " This daily consumption rate is weighed based on the survival rate and duration of stage j."}));
}

TEST_F(MatrixSection, MatrixTTotalsAndMatrixSSubtitle)
{
    const std::string tail =
        rule('-', 60) + "\r\n\r\n" + kNameBand +
        crlf({at({{1, " Sum"}, {7, " 0 "}, {18, " 9 "}, {29, " 0 "}, {40, " 9 "}, {51, " 6  "}}),
              rule('=', 60),
              " Total cohort consumption = 24 ",
              " Total cohort consumption/cohort size = 24 / 3 = 8 ",
              " The value 8  is almost the same as the net consumption rate  8 ",
              " The minor difference is due to the rounding-off during the calculation of c(x,j).",
              " If this file is the feeding data, it is Ctotal.",
              " If this file is the non-effective parasitism data, it is Ntotal.",
              " If this file is the total killing data, it is Ztotal.",
              rule('=', 60), ""});
    ASSERT_GE(page[7].size(), tail.size());
    EXPECT_EQ(page[7].substr(page[7].size() - tail.size()), tail);
    EXPECT_NE(page[7].find(at({{1, " 4 "}, {11, "-"}, {21, "-"}, {31, "-"}, {40, " 4 "}, {50, " 6  "}})),
              std::string::npos);

    const std::string headerS =
        crlf(matrixHeader(8, " Age-stage-survival rate matrix (Matrix S)", "  S(x,j) = N(x,j)/ 3"));
    EXPECT_EQ(page[8].substr(0, headerS.size()), headerS);
    EXPECT_NE(page[8].find(at({{1, " 3 "}, {11, "-"}, {21, "-"}, {30, " .6667 "}, {41, "-"}, {51, "- "}})),
              std::string::npos);
    // Matrix S keeps the empty footnote of matrix T.
    EXPECT_EQ(page[8].substr(page[8].size() - 65), rule('-', 60) + "\r\n\r\n");
}

TEST_F(MatrixSection, AgeSpecificTable)
{
    EXPECT_EQ(page[9], crlf({
        pageLine(9),
        "    Table 9. Age-specific survival rate l(X) and consumption rate ",
        rule('=', 63, "    "),
        "     Age    l(x)     k(x)         q(x)     Total cohort consumption",
        rule('-', 63, "    "),
        at({{5, " 0 "}, {12, " 1 "}, {22, "0"}, {35, "0"}, {50, " 0 "}}),
        at({{5, " 1 "}, {12, " 1 "}, {21, " 2 "}, {34, " 2 "}, {50, " 6 "}}),
        at({{5, " 2 "}, {12, " .667 "}, {21, " 1.5 "}, {34, " 1 "}, {50, " 3 "}}),
        at({{5, " 3 "}, {12, " .667 "}, {22, "0"}, {35, "0"}, {50, " 0 "}}),
        at({{5, " 4 "}, {12, " .667 "}, {21, " 5 "}, {34, " 3.3333 "}, {50, " 10 "}}),
        at({{5, " 5 "}, {12, " .333 "}, {21, " 5 "}, {34, " 1.6667 "}, {50, " 5 "}}),
        rule('-', 63, "    "),
        "    The net consumption rate (C0) is 8 ",
        "    The total number of individuals used in this study: N = 3 ",
        "    The total consumption of the cohort can be calculated as C0*N. ",
        "    The answer of C0*N is  24 ",
        "    The total number of effective predator is Np (or Nc): Np = 3 ",
        "    (Nc or Np: the number of individuals their predation rate > 0.)",
        "    The mean predation rate of effective predator, i.e., C-bar or P-bar, is 8 ",
        "    The total consumption of the cohort also can be calculated as is Np*(P-bar) or Nc*(C-bar).",
        "    The answer of Np*(P-bar) is 24 ",
        "    If there is minor difference between C0*N and Np*(P-bar), it is due to rounding-off numbers.",
        "    If there is significant difference, please check your data carefully. There must be errors.",
        rule('*', 79, "    "),
        "    The consistent relationships C0*N = Nc*(C-bar) and Nc/N = C0/C-bar demonstrate",
        "    the correctness of predation theory based on the age-stage, two-sex life table.",
        rule('*', 79, "    "),
    }));
}

TEST(AgeStageMatrixReport, MatrixCellsRoundingAndMarks)
{
    CohortStore s = threeIndividuals();
    s.TimeUnit = 0.5;
    s.MaxAge = 2;
    Grid<double> cells(kAgeRows, kStageCols);
    cells(0, 5) = 123456.789;    // above 100000: 2 decimals
    cells(1, 5) = 0.123456;      // 4 decimals
    cells(2, 5) = 100000.00004;  // at most 100000 after rounding: 4 decimals
    cells(0, 4) = 0.00004;       // rounds to 0: the "0" mark
    const int range[6][2] = {{0, 0}, {0, 0}, {1, 1}, {0, -1}, {0, 0}, {0, 2}};
    for (int j = 1; j <= 5; ++j) {
        s.StageAgeRange(j, 1) = range[j][0];
        s.StageAgeRange(j, 2) = range[j][1];
    }
    Life04Gosub870(s, cells, {" T", " S", " F"});
    const std::string body = s.Report.out().bytes();
    EXPECT_NE(body.find(crlf({at({{1, " 0 "}, {11, "0"}, {21, "-"}, {31, "-"}, {41, "0"}, {50, " 123456.79  "}}),
                              at({{1, " .5 "}, {11, "-"}, {21, "0"}, {31, "-"}, {41, "-"}, {50, " .1235  "}}),
                              at({{1, " 1 "}, {11, "-"}, {21, "-"}, {31, "-"}, {41, "-"}, {50, " 100000  "}})})),
              std::string::npos)
        << body;
    EXPECT_EQ(cells(0, 5), 123456.789); // the caller's matrix is not rounded
}

TEST(AgeStageMatrixReport, CohortWithoutMalesOrPredators)
{
    // One female: 2, 3, 6, 2 units, eating nothing.
    CohortStore s = cohortOf(1, "1,F,2,3,6,2,-1,-1,-1,-1\n");
    s.EffectivePredators = 0;
    s.MeanEffectivePredation = 0;
    life04(s);
    writeAgeStageMatrices(s);
    EXPECT_EQ(s.Dj[5], 0);
    EXPECT_EQ(s.C0, 0);
    const auto page = pages(s.Report.out().bytes());
    ASSERT_EQ(page.size(), 10u);
    // The male column shows "-" on every row of every matrix.
    for (int p : {1, 2, 3, 7, 8}) {
        const auto lines = linesOf(page[p]);
        ASSERT_GT(lines.size(), 20u);
        for (int x = 0; x <= 12; ++x)
            EXPECT_EQ(lines[7 + x].substr(50), "- ") << "page " << p << ": " << lines[7 + x];
    }
    // z(j) and s(j) show "   0" for the stages with no value, D(j) for s(j) = 0.
    EXPECT_NE(page[4].find(at({{5, "   0"}, {16, "   0"}, {27, "   0"}, {38, "   0"}, {49, "   0 "}})), std::string::npos);
    EXPECT_NE(page[5].find(at({{7, " 2 "}, {18, " 3 "}, {29, " 6 "}, {40, " 2 "}, {49, "   0\r\n"}})), std::string::npos);
    EXPECT_NE(page[6].find(at({{7, " 0 "}, {18, " 0 "}, {29, " 0 "}, {40, " 0 "}, {49, "   0 \r\n"}})), std::string::npos);
    // Without an effective predator, P-bar and Np*(P-bar) do not exist.
    EXPECT_NE(page[9].find("is Np (or Nc): Np = 0 \r\n"), std::string::npos);
    EXPECT_NE(page[9].find("C-bar or P-bar, is - \r\n"), std::string::npos);
    EXPECT_NE(page[9].find("The answer of Np*(P-bar) is - \r\n"), std::string::npos);
}

TEST(AgeStageMatrixReport, MatrixSSubtitleCarriesTheCohortSize)
{
    std::string records;
    for (int i = 1; i <= 20; ++i)
        records += std::to_string(i) + ",F,1,1,1,1,-1,-1,-1,2,-1\n";
    CohortStore s = cohortOf(20, records);
    life04(s);
    writeAgeStageMatrices(s);
    EXPECT_NE(s.Report.out().bytes().find("\r\n" + at({{10, "  S(x,j) = N(x,j)/ 20\r\n"}})), std::string::npos);
}

TEST(AgeStageMatrixReport, FlowLinesOfTheRoutines)
{
    test::TempDir dir;
    CohortStore s = threeIndividuals();
    s.FlowRecordOn = true;
    s.Flow.open(dir.file("flow.txt"));
    life04(s);
    writeAgeStageMatrices(s);
    s.Flow.close();
    EXPECT_EQ(test::readText(dir.file("flow.txt")),
              crlf({"In Sub life04", "In Sub Life04Gosub870", "In Sub Life04Gosub870", "In Sub Life04Gosub870",
                    "In Sub PrintStageNetConsumptionRate", "In Sub PrintSumOfStageSxj", "In Sub PrintStageWeighingCoef",
                    "In Sub Life04Gosub870", "In Sub Life04Gosub870"}));
}

} // namespace
} // namespace kolmar
