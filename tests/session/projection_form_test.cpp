// SPDX-License-Identifier: GPL-3.0-or-later
// The projection as a form asks it: offered after the life table, its bands
// after that life table's bootstrap, and the texts of the form read into
// the answers or the first fault, whatever the front end.
#include <gtest/gtest.h>

#include <cmath>

#include "session/projection_form.h"

namespace kolmar::session {
namespace {

TEST(ProjectionForm, OfferedAfterTheLifeTableItsBandsAfterItsBootstrap)
{
    CohortStore s;
    EXPECT_FALSE(projectionOffer(s, false, false).offered);
    EXPECT_TRUE(projectionOffer(s, true, true).offered);
    EXPECT_FALSE(projectionOffer(s, true, true).bands); // no bootstrap yet
    s.BootDone = true;
    s.BootSeed = 2025;
    EXPECT_TRUE(projectionOffer(s, true, true).bands);
    EXPECT_FALSE(projectionOffer(s, true, false).bands); // the bootstrap drew a companion file's samples
    EXPECT_FALSE(projectionOffer(s, false, true).bands);

    const ProjectionTexts d = projectionDefaults(s, projectionOffer(s, true, true));
    EXPECT_EQ(d.horizon, "90");
    EXPECT_EQ(d.start, "eggs");
    EXPECT_EQ(d.size, "10");
    EXPECT_TRUE(d.bands);
    EXPECT_EQ(d.samples, "1000");
    EXPECT_EQ(d.seed, "2025");
    EXPECT_EQ(projectionDefaults(s, {true, false}).seed, "");
}

TEST(ProjectionForm, TheTextsReadAsAnswers)
{
    const ProjectionOffer bands{true, true};
    ProjectionTexts t;
    t.horizon = " 45.5 ";
    t.start = "stable";
    t.size = "250";
    ProjectionForm f = readProjectionForm(t, 0.5, bands);
    ASSERT_TRUE(f.answers) << f.fault;
    EXPECT_EQ(f.answers->horizonDays, 45.5);
    EXPECT_EQ(f.answers->start.kind, ProjectionStartKind::Stable);
    EXPECT_EQ(f.answers->start.size, 250);
    EXPECT_EQ(f.answers->bands, 0);

    t = {};
    t.start = "release";
    t.females = "5";
    t.size = "not read for a release";
    f = readProjectionForm(t, 1, bands);
    ASSERT_TRUE(f.answers) << f.fault;
    EXPECT_EQ(f.answers->start.females, 5);
    EXPECT_EQ(f.answers->start.males, 0);

    t = {};
    t.bands = true;
    t.samples = "200";
    t.seed = "18446744073709551615";
    f = readProjectionForm(t, 1, bands);
    ASSERT_TRUE(f.answers) << f.fault;
    EXPECT_EQ(f.answers->bands, 200);
    EXPECT_EQ(f.seed, 18446744073709551615ULL);
    // Bands asked for where they are not offered are not run.
    f = readProjectionForm(t, 1, {true, false});
    ASSERT_TRUE(f.answers);
    EXPECT_EQ(f.answers->bands, 0);
    EXPECT_FALSE(f.seed);
}

TEST(ProjectionForm, TheFirstFaultIsTheMessage)
{
    // horizon, start, size, females, males, bands, samples, seed
    const auto texts = [](const char* horizon, const char* start = "eggs", const char* size = "10",
                          const char* females = "", const char* males = "", bool bands = false,
                          const char* samples = "1000", const char* seed = "") {
        return ProjectionTexts{horizon, start, size, females, males, bands, samples, seed};
    };
    const struct {
        ProjectionTexts texts;
        const char* fault;
    } cases[] = {
        {texts("ninety"), "The horizon of the projection must be a number of days greater than 0."},
        {texts(""), "The horizon of the projection must be a number of days greater than 0."},
        {texts("90 days"), "The horizon of the projection must be a number of days greater than 0."},
        {texts("inf"), "The horizon of the projection must be a number of days greater than 0."},
        {texts("100001"), "The horizon of 100001 days is longer than the 100000 time units a projection runs at "
                          "most (100000 days)."},
        {texts("90", "later"), "The start of the projection is eggs, stable or release."},
        {texts("90", "eggs", "0"), "The number N0 the projection starts from must be a number greater than 0."},
        {texts("90", "release", "10", "-1", "2"),
         "The numbers of females and males released must be numbers of 0 or more."},
        {texts("90", "release"), "A release needs at least one female or male: both numbers released are 0."},
        {texts("90", "eggs", "10", "", "", true, "1.5"), "The number of samples of the bands must be 2 to 100000."},
        {texts("90", "eggs", "10", "", "", true, "100001"), "The number of samples of the bands must be 2 to 100000."},
        {texts("90", "eggs", "10", "", "", true, "100", "-3"),
         "The seed of the bands: the seed must be a whole number from 0 to 18446744073709551615."},
    };
    for (const auto& c : cases) {
        const ProjectionForm f = readProjectionForm(c.texts, 1, {true, true});
        EXPECT_FALSE(f.answers) << c.texts.horizon;
        EXPECT_EQ(f.fault, c.fault) << c.texts.horizon << " " << c.texts.start;
    }
}

} // namespace
} // namespace kolmar::session
