// SPDX-License-Identifier: GPL-3.0-or-later
// The projection through the session, after the life table: its files and
// the figures at the horizon as shown; a cancelled or refused projection
// writes nothing.
#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>

#include "bootstrap/life_table_analysis.h"
#include "input/recording_dialogs.h"
#include "session/analysis.h"
#include "session/projection.h"
#include "store/errors.h"
#include "support/test_support.h"

namespace kolmar::session {
namespace {

using test::TempDir;

struct AfterLifeTable {
    TempDir dir;
    std::string data = dir.file("ladybird.txt");
    std::string eggs = test::sourcePath("examples/ladybird-fecundity.txt");
    RecordingDialogs dialogs;
    CohortStore s;
    LifeTable table;
    EggSchedule schedule;
    AfterLifeTable()
    {
        std::filesystem::copy_file(test::sourcePath("examples/ladybird.txt"), data);
        openAndRunBasic(s, data, 1, false, dialogs);
        LifeTableAnalysisOptions o;
        o.fecundityFile = eggs;
        LifeTableAnalysis a = runLifeTableAnalysis(s, o, dialogs);
        table = std::move(a.table);
        schedule = std::move(a.eggs);
    }
    bool written(const char* suffix) const { return std::filesystem::exists(dir.file(std::string("ladybird") + suffix)); }
};

TEST(SessionProjection, WritesItsFilesAndShowsTheFiguresAtTheHorizon)
{
    AfterLifeTable x;
    ProjectionAnswers a;
    a.horizonDays = 30;
    a.start.kind = ProjectionStartKind::Stable;
    a.start.size = 1;
    a.bands = 20;
    ProjectionRunControl control;
    control.seed = 3;
    int calls = 0;
    control.progress = [&](int, int) { ++calls; };
    const ProjectionResult r = runProjection(x.s, x.table, x.schedule, a, control);
    EXPECT_EQ(r.start, "N0 = 1 at the stable age-stage distribution a(x,j)");
    EXPECT_EQ(r.day, "30");
    EXPECT_EQ(r.N, "41.09"); // λ^30 per individual
    ASSERT_TRUE(r.bandN && r.bandCumulative);
    EXPECT_NE(r.bandN->find(" to "), std::string::npos);
    EXPECT_GT(calls, 0);
    ASSERT_EQ(r.files.size(), 3u);
    for (const std::string& f : r.files)
        EXPECT_TRUE(std::filesystem::exists(f)) << f;
}

TEST(SessionProjection, ACancelledOrRefusedProjectionWritesNothing)
{
    AfterLifeTable x;
    ProjectionAnswers a;
    a.bands = 50;
    std::atomic<bool> cancel{true};
    ProjectionRunControl control;
    control.cancel = &cancel;
    EXPECT_THROW(runProjection(x.s, x.table, x.schedule, a, control), Cancelled);
    a.bands = 0;
    a.horizonDays = 50000;
    EXPECT_THROW(runProjection(x.s, x.table, x.schedule, a, {}), NotCarriedOut);
    for (const char* suffix : {"_0P_Projection.txt", "_0P1_Projection by stage.txt", "_0P2_Projection consumption.txt"})
        EXPECT_FALSE(x.written(suffix)) << suffix;
    EXPECT_EQ(projectionAnswersFault(a, 1), std::nullopt); // refused by its figures, not by its answers
    a.horizonDays = 0;
    EXPECT_NE(projectionAnswersFault(a, 1), std::nullopt);
}

} // namespace
} // namespace kolmar::session
