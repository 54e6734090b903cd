// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <functional>

#include "predation/finite_predation_rate.h"
#include "predation/sasd_file.h"
#include "predation_fixture.h"
#include "store/print_layout.h"
#include "store/errors.h"

namespace kolmar::test {
namespace {

// The text position of the age row of age x (after the individual rows).
std::size_t ageRow(const std::string& text, int x) { return text.rfind("\r\n" + std::to_string(x) + ",") + 2; }

TEST(SasdFile, ACohortSizeThatDiffersEndsTheProgramBeforeAnythingIsComputed)
{
    PredationCohort c;
    c.t.cohortSize = c.s.CohortSize - 1;
    const std::string path = c.companion("wrong_size.txt", companionFile10(c.t));
    ScriptedDialogs d;
    try {
        runFinitePredationRate(c.s, {SasdVariant::File10, path}, d);
        FAIL() << "no error";
    } catch (const ProgramEnds& e) {
        EXPECT_EQ(e.title(), "Error in life table SASD file.");
        EXPECT_EQ(e.text(), "1. Make sure the individual number is the same as life table data. 2. Make sure the "
                            "duration of each stage of each individual in predation rate data file is the same as "
                            "in the life table data file. 3. Make sure no coding errors (no extra double quote "
                            "sign).");
    }
    EXPECT_EQ(c.predationFileCount(), 0);
    EXPECT_EQ(c.s.Lambda, 0);
    EXPECT_FALSE(c.s.SasdRead);
}

struct MalformedCase {
    const char* name;
    SasdVariant variant;
    std::function<std::string(const PredationCohort&, std::string)> edit; // the file text, "" for no file
    std::string expected;                                                  // part of the message
};

TEST(SasdFile, AMalformedFileShowsAMessageAndWritesNothing)
{
    const std::vector<MalformedCase> cases = {
        {"short", SasdVariant::File10, [](const PredationCohort&, std::string t) { return t.substr(0, t.size() / 3); },
         "The file ends where a(x,j) of age "},
        {"text for lambda", SasdVariant::File10,
         [](const PredationCohort& c, std::string t) {
             const std::string l = "\r\n" + exactNumber(c.t.lambda) + "\r\n";
             return t.replace(t.find(l), l.size(), "\r\nabc\r\n");
         },
         "\"abc\" stands where the finite rate of increase (lambda) should be a number."},
        {"text for m(x)", SasdVariant::File10A,
         [](const PredationCohort&, std::string t) {
             const std::size_t at = ageRow(t, 2);
             const std::size_t mx = t.find(',', t.find(',', at) + 1) + 1;
             return t.replace(mx, t.find(',', mx) - mx, "\"n/a\"");
         },
         "\"n/a\" stands where m(x) of age 2 should be a number."},
        {"individual 0", SasdVariant::File10,
         [](const PredationCohort&, std::string t) { return t.replace(t.find("\r\n1,\"") + 2, 1, "0"); },
         "Individual row 1 holds the individual number 0, outside 1 to 290."},
        {"individual 291", SasdVariant::File10,
         [](const PredationCohort&, std::string t) { return t.replace(t.find("\r\n2,\"") + 2, 1, "291"); },
         "Individual row 2 holds the individual number 291, outside 1 to 290."},
        {"age 600", SasdVariant::File10,
         [](const PredationCohort& c, std::string t) {
             return t.replace(ageRow(t, c.t.maxAge), std::to_string(c.t.maxAge).size(), "600");
         },
         "holds the age 600, outside 0 to 575."},
        {"ages out of order", SasdVariant::File10A,
         [](const PredationCohort&, std::string t) { return t.replace(ageRow(t, 3), 1, "4"); },
         "Age row 4 holds the age 4 where age 3 should follow"},
        {"an age row missing", SasdVariant::File10,
         [](const PredationCohort& c, std::string t) { return t.substr(0, ageRow(t, c.t.maxAge)); },
         "holds the age rows 0 to "},
        {"no file", SasdVariant::File10, nullptr, "No stable age-stage distribution file was chosen."},
        {"unreadable", SasdVariant::File10A, nullptr, "cannot be opened or read."},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.name);
        PredationCohort c;
        ScriptedDialogs d;
        d.answers = {Answer::OK};
        std::string path;
        if (k.edit) {
            const std::string text =
                k.variant == SasdVariant::File10 ? companionFile10(c.t) : companionFile10A(c.t);
            path = c.companion("bad.txt", k.edit(c, text));
        } else if (k.variant == SasdVariant::File10) {
            d.files = {""}; // the file dialog closed without a choice
        } else {
            path = c.dir.file("nothing_here.txt");
        }
        auto r = runFinitePredationRate(c.s, {k.variant, path}, d);
        EXPECT_FALSE(r);
        ASSERT_EQ(d.shownTitles.size(), k.edit ? 1u : (path.empty() ? 2u : 1u));
        EXPECT_EQ(d.shownTitles.back(), "Error in life table SASD file.");
        EXPECT_NE(d.shownPrompts.back().find(k.expected), std::string::npos) << d.shownPrompts.back();
        EXPECT_EQ(c.predationFileCount(), 0);
        EXPECT_EQ(c.s.Lambda, 0);
        EXPECT_FALSE(c.s.SasdRead);
        EXPECT_FALSE(c.s.Step3aRun);
    }
}

TEST(SasdFile, AnEmptyPathAsksForTheFileWithItsStepsTitle)
{
    PredationCohort c;
    ScriptedDialogs d;
    d.files = {c.file10A};
    d.answers = {Answer::OK};
    ASSERT_TRUE(runStep3a(c.s, d));
    EXPECT_EQ(d.shownTitles.front(),
              "Open file no. \"..._10A_SASD and Ovip. age_for_KOLMAR \" in life table folder");
}

TEST(SasdFile, RowsAreStoredAtTheirOwnNumberAndAgeRowsInOrder)
{
    PredationCohort c;
    std::string text = companionFile10A(c.t);
    // List individual 2 before individual 1.
    const std::size_t r1 = text.find("\r\n1,\"") + 2, r2 = text.find("\r\n2,\"") + 2, r3 = text.find("\r\n3,\"") + 2;
    text = text.substr(0, r1) + text.substr(r2, r3 - r2) + text.substr(r1, r2 - r1) + text.substr(r3);
    const SasdFile f = parseSasdFile(text, SasdVariant::File10A, c.t.maxAge, c.t.m, c.s.CohortSize);
    CohortStore& s = c.s;
    storeSasdFile(s, f, SasdVariant::File10A);
    for (int i = 1; i <= s.CohortSize; ++i) {
        EXPECT_EQ(s.FileSexCode[i], c.t.sex[i]);
        EXPECT_EQ(s.Longevity[i], c.t.longevity[i]);
        EXPECT_EQ(s.Fecundity[i], c.t.fecundity[i]);
        EXPECT_EQ(s.FirstOvipAge[i], c.t.firstOvip[i]);
    }
    EXPECT_EQ(s.Lambda, c.t.lambda);
    EXPECT_EQ(s.SASD(c.t.maxAge, 2), c.t.sasd(c.t.maxAge, 2));
    EXPECT_EQ(s.Rx[c.t.maxAge], c.t.R0);
    EXPECT_EQ(s.LxMx[3], c.t.lx[3] * c.t.mx[3]);
}

} // namespace
} // namespace kolmar::test
