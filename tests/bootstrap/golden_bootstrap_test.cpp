// SPDX-License-Identifier: GPL-3.0-or-later
// A whole run through steps 3a and 4 on a small cohort whose output files
// were checked by hand (tests/golden/mite4_bootstrap/CHECKED.txt): the golden
// cohort mite4 with a companion file 10A and a file no. 11 of five samples,
// run as `kolmar-cli run DATA --flow --sasd10a 10A --bootstrap same --file11 11
// --detailed`. Every file must match its stored copy byte for byte, but for
// the date and time of the run on the "Analyzed on" line of the bootstrap
// report. Set KOLMAR_UPDATE_GOLDEN=1 to write the copies anew after a
// deliberate change (and read the diff).
#include <gtest/gtest.h>

#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "support/test_support.h"

namespace kolmar {
namespace {

namespace fs = std::filesystem;

constexpr const char* kGolden = "tests/golden/mite4_bootstrap";
constexpr const char* kClockLine = "    Analyzed on : ";

// The text with the date and time of every "Analyzed on" line left out.
std::string withoutClock(const std::string& text)
{
    std::string out = text;
    for (std::size_t at = out.find(kClockLine); at != std::string::npos; at = out.find(kClockLine, at + 1)) {
        const std::size_t from = at + std::string(kClockLine).size();
        out.erase(from, out.find("\r\n", from) - from);
    }
    return out;
}

// "M/D/YYYY h:mm:ss AM" (or PM): the runs of digits and what lies between them.
bool hasClockForm(const std::string& text)
{
    std::string shape;
    std::vector<std::size_t> digits;
    for (std::size_t i = 0; i < text.size();) {
        if (std::isdigit(static_cast<unsigned char>(text[i]))) {
            std::size_t j = i;
            while (j < text.size() && std::isdigit(static_cast<unsigned char>(text[j])))
                ++j;
            shape += '#';
            digits.push_back(j - i);
            i = j;
        } else {
            shape += text[i++];
        }
    }
    if (shape != "#/#/# #:#:# AM" && shape != "#/#/# #:#:# PM")
        return false;
    const std::size_t least[] = {1, 1, 4, 1, 2, 2}, most[] = {2, 2, 4, 2, 2, 2};
    for (std::size_t k = 0; k < digits.size(); ++k)
        if (digits[k] < least[k] || digits[k] > most[k])
            return false;
    return true;
}

TEST(GoldenBootstrap, StepsThreeAAndFourOnMite4MatchTheCheckedCopies)
{
    test::TempDir dir;
    const std::string data = dir.file("cohort.txt");
    fs::copy_file(test::sourcePath("tests/golden/mite4/cohort.txt"), data);
    const std::string golden = test::sourcePath(kGolden);
    const std::string file10A = dir.file("life_10A.txt"), file11 = dir.file("life_11.txt");
    fs::copy_file(golden + "/life_10A.txt", file10A);
    fs::copy_file(golden + "/life_11.txt", file11);

    const test::CommandResult r = test::runCli({"run", data, "--flow", "--sasd10a", file10A, "--bootstrap", "same",
                                                "--file11", file11, "--detailed", "--threads", "2"});
    ASSERT_EQ(r.status, 0) << r.out << r.err;

    std::map<std::string, std::string> files;
    for (const auto& entry : fs::directory_iterator(dir.path())) {
        const std::string name = entry.path().filename().string();
        if (name != "cohort.txt" && name.rfind("life_", 0) != 0)
            files[name] = test::readText(entry.path().string());
    }
    // The one line that carries the clock is there, in its form.
    const std::string& report = files["cohort_0B_Boot_Output.txt"];
    const std::string clockLine = "\r\n    Analyzed on : ";
    const std::size_t at = report.find(clockLine);
    ASSERT_NE(at, std::string::npos);
    const std::size_t from = at + clockLine.size();
    const std::string clock = report.substr(from, report.find("\r\n", from) - from);
    EXPECT_TRUE(hasClockForm(clock)) << clock;

    const fs::path expectedDir = fs::path(golden) / "expected";
    if (std::getenv("KOLMAR_UPDATE_GOLDEN")) {
        fs::remove_all(expectedDir);
        fs::create_directories(expectedDir);
        for (const auto& [name, bytes] : files)
            test::writeText((expectedDir / name).string(), bytes);
        GTEST_SKIP() << "golden files written to " << expectedDir;
    }

    std::set<std::string> expectedNames, writtenNames;
    for (const auto& entry : fs::directory_iterator(expectedDir))
        expectedNames.insert(entry.path().filename().string());
    for (const auto& [name, bytes] : files)
        writtenNames.insert(name);
    EXPECT_EQ(writtenNames, expectedNames);

    for (const auto& [name, bytes] : files) {
        if (!expectedNames.count(name))
            continue;
        const std::string expected = test::readText((expectedDir / name).string());
        EXPECT_TRUE(withoutClock(bytes) == withoutClock(expected)) << name << " differs from its checked copy";
    }
}

} // namespace
} // namespace kolmar
