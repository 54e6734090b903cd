// SPDX-License-Identifier: GPL-3.0-or-later
// Samples that are each the whole cohort in order give, replicate by
// replicate, the Basic Run's values and the ψ and ω of step 3; with no
// spread at all, no SE is above 0 and no normal density curve is written.
#include <gtest/gtest.h>

#include <cmath>

#include "boot_fixture.h"

namespace kolmar::test {
namespace {

void near(double mine, double basic, const std::string& what)
{
    ASSERT_TRUE(exists(mine)) << what;
    EXPECT_NEAR(mine, basic, 1e-12 * std::max(1.0, std::fabs(basic))) << what;
}

TEST(WholeCohortSamples, EveryReplicateGivesTheBasicRunsValues)
{
    BootCohort c({.seed = 21, .cohortSize = 30, .feedFrom = 1, .step3 = true});
    const int B = 3;
    const std::string path = c.write("life_11.txt", file11Text(wholeCohortFile11(c.t, B)));
    const BootstrapRun run = runSameSamples(c, path, {.detailed = true, .curves = true});
    ASSERT_EQ(run.outcome, BootstrapOutcome::Completed);
    const CohortStore& s = c.s;
    const BootReplicates& r = run.replicates;
    const int m = s.StageCount;

    double sumN = 0; // Σ λ^-x s(x,j): the projection of the whole cohort from N(0,1) = 1
    for (int x = 0; x <= c.t.maxAge; ++x)
        for (int j = 1; j <= m + 1; ++j)
            sumN += std::pow(c.t.lambda, -x) * c.t.sxj(x, j);

    for (int b = 1; b <= B; ++b) {
        SCOPED_TRACE("replicate " + std::to_string(b));
        near(r.BootC0[b], s.C0Basic, "C0");
        for (int j = 1; j <= m + 1; ++j)
            near(r.BootZj(b, j), s.ZjChart[j], "z(" + std::to_string(j) + ")");
        near(r.BootZPreadult[b], s.ZPreadult, "pre-adult z");
        near(r.BootZAdult[b], s.ZAdult, "adult z");
        for (int p = 1; p <= m + 3; ++p)
            if (s.StageIndDays[p] != 0)
                near(r.BootStageDaily(b, p), s.StageDailyConsumptionKept[p], "D(" + std::to_string(p) + ")");
        for (int j = 1; j <= m; ++j)
            if (s.DurStat[j].NKept > 0)
                near(r.BootDurMean(b, j), s.DurStat[j].Mean, "duration " + std::to_string(j));
        for (int j = 2; j <= m; ++j)
            if (s.CumDurStat[j].N > 0)
                near(r.BootCumDurMean(b, j), s.CumDurStat[j].Mean, "development time " + std::to_string(j));
        for (int p = 1; p <= m + 2; ++p)
            if (s.ConsStat[p].NKept > 0)
                near(r.BootConsMean(b, p), s.ConsStat[p].Mean, "completed " + std::to_string(p));
        near(r.BootConsMean(b, m + 3), s.SurvivorPreadultStat.Mean, "pre-adult of F and M");
        for (int p = 1; p <= m + 3; ++p)
            if (s.EntConsStat[p].NKept > 0)
                near(r.BootEntConsMean(b, p), s.EntConsStat[p].MeanKept, "entered " + std::to_string(p));
        for (int t = 1; t <= s.TypeCount; ++t)
            for (int j = 1; j <= m; ++j)
                if (s.TypeConsStat(t, j).NKept > 0)
                    near(r.typeConsMean(b, t, j), s.TypeConsStat(t, j).Mean, "type " + std::to_string(t));
        near(r.BootPsi[b], s.Psi, "psi");
        near(r.BootOmega[b], s.Omega, "omega");
        near(r.BootSumN[b], sumN, "sum of N");
        near(r.BootQp[b], r.BootC0[b] / c.t.R0, "Qp");
    }

    EXPECT_EQ(s.C0Stat.SE, 0);
    EXPECT_EQ(s.PsiStat.SE, 0);
    for (int j = 1; j <= m; ++j)
        EXPECT_EQ(s.StageConsSE[j], 0);
    for (const auto& [name, bytes] : c.outputs())
        EXPECT_EQ(name.find("_22_boot-"), std::string::npos) << name;
    // The same samples as the life table: its R0 and λ in the report.
    EXPECT_NE(c.outputs().at("mite_0B_Boot_Output.txt").find("Table 3. Table of bootstrap samples"), std::string::npos);
}

} // namespace
} // namespace kolmar::test
