// SPDX-License-Identifier: GPL-3.0-or-later
// The answers a front end gives beforehand: each text taken or refused as
// the command line takes it, with the command line's messages.
#include <gtest/gtest.h>

#include "session/answers.h"
#include "session/refusals.h"

namespace kolmar::session {
namespace {

TEST(SessionAnswers, TimeUnitTakesOnlyADecimalNumberGreaterThanZero)
{
    struct Case {
        const char* text;
        std::optional<double> value;
    };
    const Case cases[] = {{"1", 1.0},       {"0.5", 0.5},      {"2.5e-1", 0.25}, {"0", std::nullopt},
                          {"-1", std::nullopt}, {"", std::nullopt}, {" 1", std::nullopt}, {"1 day", std::nullopt},
                          {"inf", std::nullopt}, {"nan", std::nullopt}, {"1,5", std::nullopt}};
    for (const Case& c : cases) {
        EXPECT_EQ(typedTimeUnit(c.text), c.value) << c.text;
        EXPECT_EQ(timeUnitFault(c.text).has_value(), !c.value.has_value()) << c.text;
    }
    EXPECT_EQ(timeUnitFault("abc"), "The time unit must be a number greater than 0.");
}

TEST(SessionAnswers, TimeUnitValueReadsATypedAnswerAsStepOneDoes)
{
    EXPECT_EQ(timeUnitValue("0.5 days"), 0.5);
    EXPECT_EQ(timeUnitValue("1"), 1.0);
    EXPECT_EQ(timeUnitValue("0"), std::nullopt);
    EXPECT_EQ(timeUnitValue("days"), std::nullopt);
}

TEST(SessionAnswers, SeedIsAWholeNumberFromZeroToTheLargestOfSixtyFourBits)
{
    EXPECT_EQ(seedValue("0"), 0u);
    EXPECT_EQ(seedValue("18446744073709551615"), 18446744073709551615u);
    for (const char* refused : {"18446744073709551616", "-1", "+1", "", "1.0", "12a", " 1"}) {
        EXPECT_EQ(seedValue(refused), std::nullopt) << refused;
        EXPECT_EQ(seedFault(refused), std::string(kSeedFault)) << refused;
    }
    EXPECT_EQ(seedFault("42"), std::nullopt);
}

TEST(SessionAnswers, CountsOutsideTheirBoundsHaveTheOneTextOfTheirAnswer)
{
    constexpr const char* kB = "B must be a whole number from 2 to 100000";
    constexpr const char* kN = "n must be a whole number from 1 to 290";
    constexpr const char* kThreads = "the number of threads must be a whole number from 1 to 1024";
    struct Case {
        std::optional<std::string> (*fault)(const std::string&);
        const char* text;
        const char* message; // nullptr: taken
    };
    const Case cases[] = {
        {replicatesFault, "2", nullptr},     {replicatesFault, "100000", nullptr}, {replicatesFault, "+5", nullptr},
        {replicatesFault, "1", kB},          {replicatesFault, "100001", kB},      {replicatesFault, "2.5", kB},
        {replicatesFault, "abc", kB},        {replicatesFault, "0", kB},           {replicatesFault, "", kB},
        {sampleSizeFault, "290", nullptr},   {sampleSizeFault, "0", kN},           {sampleSizeFault, "291", kN},
        {threadsFault, "1024", nullptr},     {threadsFault, "0", kThreads},        {threadsFault, "99999999999", kThreads},
        // The desktop's input boxes read B and n by their leading number, rounded (halves to even).
        {askedReplicatesFault, "1000 samples", nullptr}, {askedReplicatesFault, "2.5", nullptr},
        {askedReplicatesFault, "1.5", nullptr},          {askedReplicatesFault, "100000.4", nullptr},
        {askedReplicatesFault, "1", kB},                 {askedReplicatesFault, "abc", kB},
        {askedReplicatesFault, "100000.5", nullptr},     {askedReplicatesFault, "100001", kB},
        {askedSampleSizeFault, "0.5", kN},
        {askedSampleSizeFault, "290 individuals", nullptr},
    };
    for (const Case& c : cases) {
        const std::optional<std::string> fault = c.fault(c.text);
        if (c.message)
            EXPECT_EQ(fault, std::string(c.message)) << c.text;
        else
            EXPECT_EQ(fault, std::nullopt) << c.text;
    }
}

TEST(SessionAnswers, AnswerReadersRefuseWithTheSameText)
{
    EXPECT_EQ(replicatesAnswer("200"), 200);
    EXPECT_EQ(sampleSizeAnswer("30"), 30);
    EXPECT_EQ(seedAnswer("7"), 7u);
    EXPECT_EQ(timeUnitAnswer("0.5 days"), 0.5);
    EXPECT_EQ(typedTimeUnitAnswer("0.5"), 0.5);
    const auto refusal = [](auto read, const char* text) {
        try {
            read(text);
        } catch (const RefusedAnswer& e) {
            return std::string(e.what());
        }
        return std::string("taken");
    };
    for (const char* text : {"abc", "2.5", "0"})
        EXPECT_EQ(refusal(replicatesAnswer, text), *replicatesFault(text)) << text;
    EXPECT_EQ(refusal(sampleSizeAnswer, "291"), *sampleSizeFault("291"));
    EXPECT_EQ(refusal(seedAnswer, "-1"), std::string(kSeedFault));
    EXPECT_EQ(refusal(timeUnitAnswer, "0"), faultText({Fault::TimeUnit}));
    EXPECT_EQ(refusal(typedTimeUnitAnswer, "0.5 days"), *timeUnitFault("0.5 days"));
}

} // namespace
} // namespace kolmar::session
