// SPDX-License-Identifier: GPL-3.0-or-later
// The C0 classes, the bootstrap statistic, a normal density curve, the
// sample record's lines, the draws, and the texts shown while and after the
// bootstrap runs.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <set>
#include <sstream>

#include "bootstrap/boot_driver.h"
#include "bootstrap/boot_frequency.h"
#include "bootstrap/boot_statistics.h"
#include "bootstrap/sampling.h"
#include "support/test_support.h"

namespace kolmar {
namespace {

// Holds the bootstrap helpers to figures worked by hand or recomputed in the test. withC0 turns a
// plain list into replicates numbered from 1, which classifyC0 counts into the store's classes and
// ShowFreqC0 then turns into labels and a title, so the two run in that order. The statistic is
// handed a function from replicate number to value, and its vectors carry a filler in cell 0 for
// that reason. Text results are cut up by lines and fields before they are compared.
BootReplicates withC0(const std::vector<double>& values)
{
    BootReplicates r;
    r.resize(static_cast<int>(values.size()), 4, 3);
    for (std::size_t b = 0; b < values.size(); ++b)
        r.BootC0[b + 1] = values[b];
    return r;
}

// Returns just the pieces closed by CR LF. A last piece without that ending is dropped, so a check
// on the line count also shows that the last line was ended.
std::vector<std::string> lines(const std::string& text)
{
    std::vector<std::string> out;
    std::size_t from = 0;
    for (std::size_t at; (at = text.find("\r\n", from)) != std::string::npos; from = at + 2)
        out.push_back(text.substr(from, at - from));
    return out;
}

// Cuts at each comma and knows nothing of quotes; blanks after a comma stay in the field.
std::vector<std::string> fields(const std::string& line)
{
    std::vector<std::string> out;
    std::stringstream ss(line);
    for (std::string f; std::getline(ss, f, ',');)
        out.push_back(f);
    return out;
}

TEST(C0Classes, FiveValuesFallInClassesZeroFourEightTwelveAndTwenty)
{
    CohortStore s;
    // The width is (20 - 10) / 20 = 0.5, and a value's class is its distance from the minimum over
    // the width: 12 gives 2 / 0.5 = 4 and 20 gives 10 / 0.5 = 20.
    classifyC0(s, withC0({10, 12, 14, 16, 20}));
    EXPECT_EQ(s.ClassWidth, 0.5);
    EXPECT_EQ(s.C0Min, 10);
    EXPECT_EQ(s.C0Max, 20);
    for (int k = 0; k <= 22; ++k) {
        const int expected = (k == 0 || k == 4 || k == 8 || k == 12 || k == 20) ? 1 : 0;
        EXPECT_EQ(s.ClassFreq[k], expected) << "class " << k;
    }
    // The title takes its count, mean and SE from these fields, so they must be set before
    // ShowFreqC0. 14.4 is the mean of the five values; the SE is just a chosen figure.
    s.BootCount = 5;
    s.BootC0Mean = 14.4;
    s.BootC0SE = 1.6;
    ShowFreqC0(s);
    // A label is the middle of its class: 10 + 0.5 / 2 = 10.25 for class 0, and 10 + 20 * 0.5 +
    // 0.25 = 20.25 for class 20.
    EXPECT_EQ(s.FrequencyTable[0].label, " 10.25");
    EXPECT_EQ(s.FrequencyTable[20].label, " 20.25");
    EXPECT_EQ(s.FrequencyTable[20].value, 1);
    EXPECT_EQ(s.FrequencyTable[22].value, 0);
    EXPECT_EQ(s.FrequencyTitle, "C0: Bootstrap number = 5.  Min =10. Mean=14.4. Max =20. SE =1.6");
}

TEST(C0Classes, EqualValuesCountInNoClassAndAZeroCountsInNone)
{
    CohortStore s;
    // With minimum and maximum equal the width is 0, and no class number can be had by dividing by
    // it.
    classifyC0(s, withC0({7, 7, 7}));
    EXPECT_EQ(s.ClassWidth, 0);
    int sum = 0;
    for (int f : s.ClassFreq)
        sum += f;
    EXPECT_EQ(sum, 0);

    // The width is 4 / 20 = 0.2, so 2 falls in class 10 and 4 in class 20, while neither zero is
    // counted.
    classifyC0(s, withC0({0, 4, 2, 0}));
    EXPECT_EQ(s.ClassFreq[0], 0); // the smallest value is 0 and is not counted
    EXPECT_EQ(s.ClassFreq[10], 1);
    EXPECT_EQ(s.ClassFreq[20], 1);
    ShowFreqC0(s);
    // Class 0 is labelled with the minimum here, not with its middle, 0.1.
    EXPECT_EQ(s.FrequencyTable[0].label, " 0");
}

TEST(BootStatistic, TwoPassesKeepTheSpreadOfCloseValuesAndNoneForEqualOnes)
{
    // Near 1e9 doubles lie about 1.2e-7 apart and their squares 128 apart, so a variance taken
    // from a sum of squares would be lost. This spacing also sets the tolerances below.
    const std::vector<double> close = {0, 1e9 + 0.1, 1e9 + 0.2, 1e9 + 0.3, 1e9 + 0.4};
    BootStat st = bootStatistic(4, [&](int b) { return close[static_cast<std::size_t>(b)]; });
    // The deviations from the mean are 0.15, 0.05, 0.05 and 0.15; their squares sum to 0.05, and
    // 0.05 / 3 is the variance. The SE is its root, with no division by the root of N.
    EXPECT_NEAR(st.Variance, 0.1 * 0.1 * 5 / 3, 1e-6);
    EXPECT_NEAR(st.SE, std::sqrt(0.05 / 3), 1e-7);

    // Adding 0.1 three times in doubles and dividing by 3 gives slightly more than 0.1, so the
    // exact comparisons fail for a plain sum over N.
    st = bootStatistic(3, [](int) { return 0.1; });
    EXPECT_EQ(st.Mean, 0.1);
    EXPECT_EQ(st.Variance, 0);
    EXPECT_EQ(st.SE, 0);

    // Values that do not exist are left out.
    const std::vector<double> some = {0, 2, kNoValue, 4};
    // N counts the values used, not the replicates asked for: (2 + 4) / 2 = 3, and (1 + 1) / (2 -
    // 1) = 2.
    st = bootStatistic(3, [&](int b) { return some[static_cast<std::size_t>(b)]; });
    EXPECT_EQ(st.N, 2);
    EXPECT_EQ(st.Mean, 3);
    EXPECT_EQ(st.Variance, 2);
}

TEST(BootStatistic, VarianceIsExactWhereTheSumOfSquaresLosesItsDigits)
{
    // (Q - S²/N)/(N - 1) in doubles loses the digits that Q has beyond the
    // spread; the statistic keeps the exact variance to the last digits.
    struct Case {
        const char* what;
        std::vector<double> v; // cell 0 unused
    };
    std::vector<Case> cases = {
        {"five C0", {0, 99.8, 109.4, 100.7, 91.0, 96.6}},
        {"values that hardly differ", {0, 1e8 + 0.1, 1e8 + 0.2, 1e8 + 0.4, 1e8 + 0.3}},
    };
    Case many{"100000 lambdas near 1.13", {0}};
    // A fixed start makes the 100000 values the same on each run. The unsigned product wraps at 64
    // bits, which the language defines.
    std::uint64_t z = 12345;
    for (int b = 1; b <= 100000; ++b) {
        z = z * 6364136223846793005ull + 1442695040888963407ull;
        // The top 53 bits over 2^53 give a fraction from 0 to below 1, so the values run from 1.13
        // to 1.15.
        many.v.push_back(1.13 + 0.02 * static_cast<double>(z >> 11) / 9007199254740992.0);
    }
    cases.push_back(many);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const int N = static_cast<int>(c.v.size()) - 1;
        // The reference sums squared deviations from the mean, so it never subtracts two large,
        // nearly equal sums.
        long double S = 0;
        for (int b = 1; b <= N; ++b)
            S += c.v[static_cast<std::size_t>(b)];
        const long double mean = S / N;
        long double squares = 0;
        for (int b = 1; b <= N; ++b)
            squares += (c.v[static_cast<std::size_t>(b)] - mean) * (c.v[static_cast<std::size_t>(b)] - mean);
        const double exact = static_cast<double>(squares / (N - 1));
        const BootStat st = bootStatistic(N, [&](int b) { return c.v[static_cast<std::size_t>(b)]; });
        // The tolerances are relative because the means run from about 1 to 1e8.
        EXPECT_NEAR(st.Mean, static_cast<double>(mean), 1e-14 * std::fabs(static_cast<double>(mean)));
        EXPECT_NEAR(st.Variance, exact, 1e-14 * exact);
        EXPECT_EQ(st.SE, std::sqrt(st.Variance));
    }
}

TEST(NormalDensityCurve, MeanTenSdTwoRunsFromThreeToSeventeen)
{
    test::TempDir dir;
    CohortStore s;
    s.OutputBase = dir.file("mite");
    s.ProjectText = "P";
    s.UserText = "U";
    s.DateText = "D";
    s.BootCount = 100;
    s.SampleSize = 25;
    WriteNormalDensityCurveForXstage(s, {" 2-Larva", 10, 2});
    const auto text = lines(test::readText(dir.file("mite_22_boot- 2-Larva-Normal density.txt")));
    // Eight heading lines come before points 0 to 200, so point i stands in text[8 + i] and the
    // middle point, 100, in text[108].
    ASSERT_EQ(text.size(), 8u + 201u);
    EXPECT_EQ(text[4], "\"Mean of  2-Larva:\",10,\"SE:\",2");
    EXPECT_EQ(text[7], "\"i\",\" 2-Larva\",\"density\"");
    const auto first = fields(text[8]), middle = fields(text[108]), last = fields(text[208]);
    EXPECT_EQ(first[0], "0");
    EXPECT_EQ(std::stod(first[1]), 3);
    // The curve spans 3.5 SD each way, 10 - 7 to 10 + 7, in 200 steps of 14 / 200 = 0.07.
    EXPECT_NEAR(std::stod(fields(text[9])[1]), 3.07, 1e-12);
    EXPECT_NEAR(std::stod(middle[1]), 10, 1e-12);
    // The peak is 1 / (2 * sqrt(2π)); both ends are that times exp(-3.5² / 2).
    EXPECT_NEAR(std::stod(middle[2]), 0.19947122444380186, 1e-15);
    EXPECT_NEAR(std::stod(last[1]), 17, 1e-12);
    EXPECT_NEAR(std::stod(first[2]), 0.0004363415318038814, 1e-17);
    EXPECT_NEAR(std::stod(last[2]), 0.0004363415318038814, 1e-17);
}

TEST(SampleRecord, FortyFiveIndicesGiveLinesOfTwentyTwentyAndFive)
{
    // Cell k holds 6k, so a value tells its place: the last line starts with 246 = 41 * 6, just
    // after two lines of 20.
    std::vector<int> sample(46);
    for (int k = 1; k <= 45; ++k)
        sample[static_cast<std::size_t>(k)] = k * 6;
    std::string out;
    appendSampleRecord(out, 7, sample.data(), 45);
    const auto text = lines(out);
    ASSERT_EQ(text.size(), 4u);
    EXPECT_EQ(text[0], "\"Bootstrap no.7\"");
    EXPECT_EQ(fields(text[1]).size(), 20u);
    EXPECT_EQ(fields(text[2]).size(), 20u);
    EXPECT_EQ(text[3], " 246, 252, 258, 264, 270");
    EXPECT_EQ(text[1].substr(0, 8), " 6, 12, ");
    // The field counts above can't show a comma at a line's end, because fields yields no empty
    // field after it.
    EXPECT_NE(text[1].back(), ',');
    EXPECT_NE(text[2].back(), ',');
}

TEST(OwnSamples, EveryIndexOfThePoolIsDrawnAndNoneOutsideIt)
{
    std::set<int> seen;
    int sample[11];
    for (int d = 1; d <= 50; ++d) {
        Bootstrap(42, d, 10, 10, sample);
        for (int k = 1; k <= 10; ++k) {
            ASSERT_GE(sample[k], 1);
            ASSERT_LE(sample[k], 10);
            seen.insert(sample[k]);
        }
    }
    EXPECT_EQ(seen.size(), 10u);

    // A replicate's sample depends on the seed and its number only.
    int again[11], other[11];
    // Replicate 50 is drawn again without the 49 before it and must match what the loop's last
    // turn left in sample. The comparison starts at cell 1, as the test sets no value in cell 0.
    Bootstrap(42, 50, 10, 10, again);
    Bootstrap(43, 50, 10, 10, other);
    EXPECT_TRUE(std::equal(sample + 1, sample + 11, again + 1));
    EXPECT_FALSE(std::equal(sample + 1, sample + 11, other + 1));
}

TEST(BootstrapTexts, TextBoxesAndProgressLabel)
{
    // The second box shows the reciprocal of its argument: 1 / 2.34567 = 0.42632 and 1 / 0.4 =
    // 2.5. Zero has none and gives a dash, as a value that does not exist does.
    EXPECT_EQ(qpTextBox(2.34567), "2.346");
    EXPECT_EQ(qpTextBox(12345.678), "12345.68");
    EXPECT_EQ(pcTextBox(2.34567), "0.42632");
    EXPECT_EQ(pcTextBox(0.4), "2.5");
    EXPECT_EQ(pcTextBox(0), "-");
    EXPECT_EQ(qpTextBox(kNoValue), "-");

    // The last argument is in seconds and the label picks the unit: 150 / 60 = 2.5 min. and 5400 /
    // 3600 = 1.5 hr., while times below a second keep their decimals.
    EXPECT_EQ(progressLabel(1500, 1000, 0),
              "Bootstrap is running.  Please wait!\nAssigned B =1500\n1000 completed.\nEstimated total time: 0 sec.");
    EXPECT_EQ(progressLabel(100000, 2000, 150), "Bootstrap is running.  Please wait!\nAssigned B =100000\n"
                                                "2000 completed.\nEstimated total time: 2.5 min.");
    EXPECT_NE(progressLabel(100000, 2000, 5400).find("1.5 hr."), std::string::npos);
    EXPECT_NE(progressLabel(100000, 2000, 0.02).find("time: 0.02 sec."), std::string::npos);
}

} // namespace
} // namespace kolmar
