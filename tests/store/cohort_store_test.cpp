// SPDX-License-Identifier: GPL-3.0-or-later
// A copy of a cohort store carries every value of the cohort and its results
// but none of the original's open files: whatever a copy writes goes nowhere,
// and the original's flow record and report stay whole.
#include <gtest/gtest.h>

#include "store/cohort_store.h"
#include "support/test_support.h"

namespace kolmar::test {
namespace {

TEST(CohortStore, ACopyCarriesTheResultsButNoOpenFile)
{
    TempDir dir;
    CohortStore s;
    s.FlowRecordOn = true;
    s.Flow.open(dir.file("flow.txt"));
    s.Report.open(dir.file("report.txt"));
    s.C0 = 12.5;
    s.Nxj(3, 2) = 7;
    s.Cxj(575, 15) = 0.25;
    s.flow("life01");
    {
        CohortStore copy = s;
        EXPECT_EQ(copy.C0, 12.5);
        EXPECT_EQ(copy.Nxj(3, 2), 7);
        EXPECT_EQ(copy.Cxj(575, 15), 0.25);
        EXPECT_TRUE(copy.FlowRecordOn);
        EXPECT_FALSE(copy.Flow.isOpen());
        EXPECT_FALSE(copy.Report.isOpen());
        copy.flow("life02");
        copy.Report.out().line("from the copy");
        copy.Report.close();

        // Assigned over a store with open files, a store keeps its own files.
        CohortStore other;
        other.Report.open(dir.file("other.txt"));
        other = s;
        EXPECT_TRUE(other.Report.isOpen());
        other.Report.discard();
    }
    s.flow("life03");
    s.Report.out().line("from the original");
    s.Report.close();
    s.Flow.close();
    const std::map<std::string, std::string> expected{
        {"flow.txt", "In Sub life01\r\nIn Sub life03\r\n"},
        {"report.txt", "from the original\r\n"},
    };
    EXPECT_EQ(folderState(dir.path().string()), expected);
}

} // namespace
} // namespace kolmar::test
