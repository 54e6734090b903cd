// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <string>

#include "input/read_data_file.h"
#include "consumption/age_stage_matrices.h"
#include "consumption/net_consumption.h"
#include "consumption/stage_statistics.h"
#include "reports/age_stage_matrix_report.h"
#include "support/test_support.h"

namespace kolmar {
namespace {

// The example cohort through the stage statistics, the age-stage walk and
// the matrix report.
TEST(AgeStageMatrixPipeline, ExampleCohortKeepsTheNetConsumptionIdentities)
{
    CohortStore s;
    readDataText(s, test::readText(test::sourcePath("examples/ladybird.txt")));
    life01(s);
    life03(s);
    life04(s);
    writeAgeStageMatrices(s);
    const int m = s.StageCount;
    const int n = s.CohortSize;

    double sumB = 0, sumDs = 0, sumSj = 0, lifeSpans = 0;
    for (int x = 0; x <= s.MaxAge; ++x)
        for (int j = 1; j <= m + 1; ++j)
            sumB += s.Bxj(x, j);
    for (int j = 1; j <= m + 1; ++j) {
        sumDs += s.Dj[j] * s.Sj[j];
        sumSj += s.Sj[j];
    }
    for (int i = 1; i <= n; ++i)
        lifeSpans += s.LifeSpan[i];
    EXPECT_GT(s.C0, 0);
    EXPECT_EQ(sumB, s.C0);
    EXPECT_NEAR(sumDs, s.C0, 1e-9 * s.C0);
    EXPECT_NEAR(s.C0 * n, s.TotalCohortConsumption, 1e-9 * s.TotalCohortConsumption);
    EXPECT_NEAR(sumSj, lifeSpans / n, 1e-9);
    EXPECT_EQ(s.StageEntrantTotal[1], n);

    const std::string report = s.Report.out().bytes();
    EXPECT_EQ(report.find("nan"), std::string::npos);
    EXPECT_EQ(report.find("inf"), std::string::npos);
    EXPECT_NE(report.find(" Age     Egg       L1        L2        L3        L4        Pupa      Fema      Male \r\n"),
              std::string::npos);
    EXPECT_NE(report.find("  S(x,j) = N(x,j)/ 40\r\n"), std::string::npos);
}

} // namespace
} // namespace kolmar
