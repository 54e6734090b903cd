// SPDX-License-Identifier: GPL-3.0-or-later
#include "population/life_table_files.h"

#include <gtest/gtest.h>

#include "consumption/consumption_fixture.h"
#include "population/life_table_fixture.h"
#include "predation/sasd_file.h"
#include "support/cohort_generator.h"
#include "support/test_support.h"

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

TEST(LifeTableFiles, ExactNumbersAreTheShortestThatReadBack)
{
    const std::pair<double, const char*> cases[] = {
        {0, "0"}, {0.1, "0.1"}, {1.0 / 3, "0.3333333333333333"}, {2.0 / 3, "0.6666666666666666"},
        {1e-300, "1e-300"}, {126.95, "126.95"}, {0.1 + 0.2, "0.30000000000000004"},
    };
    for (const auto& [v, text] : cases)
        EXPECT_EQ(exactNumber(v), text);
}

} // namespace
} // namespace kolmar::test
