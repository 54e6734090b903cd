// SPDX-License-Identifier: GPL-3.0-or-later
// File no. 11: a file that cannot be used is reported in a message box
// titled "Error in bootstrap file" and step 4 writes nothing; a sample with
// R0 = 0 ends the program with the life table's message.
#include <gtest/gtest.h>

#include "bootstrap/boot_file11.h"
#include "boot_fixture.h"
#include "store/errors.h"

namespace kolmar::test {
namespace {

// Builds bootstrap files in memory and checks how the reader and the bootstrap command take them.
// A File11Spec holds the samples, R0 and lambda; file11Text turns it into text, and a test may
// damage one spot before handing it to readBootFile11Text or, through scripted dialogs, to
// cmdBootstrapClick. Bad content surfaces as BootFileError from the reader but as a FileRejected
// outcome from the command, while R0 = 0 leaves both as ProgramEnds. Output snapshots taken before
// a command show that it added nothing.
File11Spec smallFile(int n)
{
    File11Spec f;
    f.n = n;
    for (int b = 0; b < 4; ++b) {
        std::vector<int> sample;
        // With n = 25 the step 7 shares no factor with n, so a sample names each individual once:
        // the first starts 1, 8, 15, 22, 4. Sample b starts with b + 1, which the edits in
        // kMalformed use to find a place in the text.
        for (int k = 0; k < n; ++k)
            sample.push_back((k * 7 + b) % n + 1);
        f.samples.push_back(sample);
        f.R0.push_back(20 + b);
        f.lambda.push_back(1.1 + 0.01 * b);
    }
    return f;
}

std::string replaced(std::string text, const std::string& from, const std::string& to)
{
    const auto at = text.find(from);
    // A pattern that no longer occurs must stop the test; otherwise the undamaged file would be
    // read and the case would check nothing.
    if (at == std::string::npos)
        throw std::runtime_error("no " + from);
    // Only the first occurrence changes, so a pattern must hit its target before it occurs
    // elsewhere.
    return text.replace(at, from.size(), to);
}

TEST(File11, ReadsSamplesR0LambdaAndTheClosingStatistics)
{
    File11Spec spec = smallFile(25);
    // This entry comes back as R0Original. A value other than the R0 of the samples, 20 to 23,
    // shows that it is read from the closing part.
    spec.closing[3] = 21.5;
    const BootFile11 f = readBootFile11Text(file11Text(spec), 25);
    EXPECT_EQ(f.B, 4);
    EXPECT_EQ(f.n, 25);
    // The spec counts samples from 0 and the reader from 1, so sample(3) is samples[2] and
    // BootR0[2] is R0[1] = 20 + 1 = 21.
    EXPECT_EQ(f.sample(3)[24], spec.samples[2][24]);
    EXPECT_EQ(f.BootR0[2], 21);
    EXPECT_EQ(f.BootLambda[4], spec.lambda[3]);
    EXPECT_EQ(f.R0Original, 21.5);
    EXPECT_EQ(f.LambdaOriginal, 1.1);

    // Items as in a data file: blanks around them, a quoted label with a comma.
    const std::string spaced = replaced(file11Text(spec), "\"Lambda\",1.1\r\n", "  \"Lambda, per day\" ,  1.1  \r\n");
    EXPECT_EQ(readBootFile11Text(spaced, 25).BootLambda[1], 1.1);
}

// One way to spoil a good file. The make field is a plain function pointer, so the lambdas in the
// table cannot capture anything; says is a part of the expected message, not the whole.
struct Malformed {
    const char* name;
    std::string (*make)(const File11Spec&);
    const char* says;
};

// The edits rely on the values of smallFile(25). The text ",\r\n2," is first met where the second
// sample begins with individual 2, and lambda 1.12 belongs to the third sample, 1.1 + 0.01 * 2.
// Index 26 is one above the cohort of 25.
const Malformed kMalformed[] = {
    {"ends early", [](const File11Spec& f) { const std::string t = file11Text(f); return t.substr(0, t.find("\"Bootstrap no.3\"")); },
     "ends where the label of bootstrap no. 3"},
    {"text for a number", [](const File11Spec& f) { return replaced(file11Text(f), ",\r\n2,", ",\r\nx2,"); },
     "\"x2\" stands where individual 1 of bootstrap no. 2 should be a number"},
    {"index 0", [](const File11Spec& f) { return replaced(file11Text(f), ",\r\n2,", ",\r\n0,"); }, "names individual no. 0"},
    {"index above the pool", [](const File11Spec& f) { return replaced(file11Text(f), ",\r\n2,", ",\r\n26,"); },
     "names individual no. 26"},
    {"index not whole", [](const File11Spec& f) { return replaced(file11Text(f), ",\r\n2,", ",\r\n2.5,"); },
     "names individual no. 2.5"},
    {"n not the cohort", [](const File11Spec& f) { return replaced(file11Text(f), "\"Sample size\",25", "\"Sample size\",24"); },
     "sample size of file no. 11 is 24"},
    {"lambda 0", [](const File11Spec& f) { return replaced(file11Text(f), "\"Lambda\",1.12\r\n", "\"Lambda\",0\r\n"); },
     "Bootstrap no. 3 has lambda = 0"},
    {"lambda below 0", [](const File11Spec& f) { return replaced(file11Text(f), "\"Lambda\",1.1\r\n", "\"Lambda\",-1.1\r\n"); },
     "Bootstrap no. 1 has lambda = -1.1"},
    {"unknown mode", [](const File11Spec& f) { return replaced(file11Text(f), "AllBoot-Yes and TaverinM-No", "AllBoot-Yes"); },
     "The sampling mode \"AllBoot-Yes\" is none of"},
    {"one sample", [](const File11Spec& f) { return replaced(file11Text(f), "samples\",4", "samples\",1"); },
     "number of bootstrap samples is 1"},
    {"too many samples", [](const File11Spec& f) { return replaced(file11Text(f), "samples\",4", "samples\",100001"); },
     "number of bootstrap samples is 100001"},
};

TEST(File11, MalformedFilesAreRejectedWithAClearMessageAndNothingIsWritten)
{
    BootCohort c;
    // One cohort serves the whole table, so a file left behind by an early case would also fail
    // the later comparisons.
    const auto before = c.outputs();
    for (const Malformed& m : kMalformed) {
        SCOPED_TRACE(m.name);
        const std::string text = m.make(smallFile(25));
        try {
            readBootFile11Text(text, 25);
            // A non-fatal failure lets the command below and the remaining cases still run.
            ADD_FAILURE() << "accepted";
        } catch (const BootFileError& e) {
            EXPECT_NE(std::string(e.what()).find(m.says), std::string::npos) << e.what();
        }
        ScriptedDialogs d;
        // The second answer closes the error box, whose title is then the last one shown.
        d.answers = {Answer::No, Answer::OK};
        d.inputs = {std::string("1")};
        d.files = {c.write("life_11.txt", text)};
        const BootstrapRun run = cmdBootstrapClick(c.s, d);
        EXPECT_EQ(run.outcome, BootstrapOutcome::FileRejected);
        EXPECT_EQ(d.shownTitles.back(), kBootFileErrorTitle);
        EXPECT_EQ(c.outputs(), before);
        EXPECT_FALSE(c.s.BootDone);
    }
}

// A file of some MB is read in pieces on several threads: the same values,
// and the first problem in the order of the file is the one reported.
TEST(File11, PiecesReadOnThreadsGiveTheSameValuesAndTheFirstProblem)
{
    File11Spec spec;
    spec.n = 25;
    for (int b = 0; b < 30000; ++b) {
        std::vector<int> sample;
        for (int k = 0; k < 25; ++k)
            sample.push_back((k * 7 + b) % 25 + 1);
        spec.samples.push_back(sample);
        // Samples repeat after 25, R0 after 7 and lambda after 13, so the combination repeats only
        // after 2275 samples. A piece joined at the wrong place would therefore show up in most
        // shifts.
        spec.R0.push_back(20 + b % 7);
        spec.lambda.push_back(1.1 + 0.001 * (b % 13));
    }
    const std::string text = file11Text(spec);
    // Guards the premise of the test: the text must exceed 3 MB, or a reader could have no reason
    // to split it.
    ASSERT_GT(text.size(), 3u << 20);
    const BootFile11 one = readBootFile11Text(text, 25, 1), three = readBootFile11Text(text, 25, 3);
    EXPECT_EQ(one.FileSample, three.FileSample);
    EXPECT_EQ(one.BootR0, three.BootR0);
    EXPECT_EQ(one.BootLambda, three.BootLambda);
    EXPECT_EQ(three.sample(29999)[24], spec.samples[29998][24]);
    EXPECT_EQ(three.LambdaOriginal, 1.1);
    TempDir dir;
    writeText(dir.file("life_11.txt"), text);
    // The same content again, now read from disk by path instead of from a string in memory.
    for (int threads : {1, 3}) {
        const BootFile11 read = readBootFile11(dir.file("life_11.txt"), 25, threads);
        EXPECT_EQ(read.FileSample, one.FileSample) << threads;
        EXPECT_EQ(read.BootLambda, one.BootLambda) << threads;
        EXPECT_EQ(read.LambdaOriginal, 1.1);
    }

    File11Spec late = spec;
    // Bootstrap no. 25001 gets R0 = 0 and no. 27001 an individual outside the cohort. The R0
    // stands first in the file, so ProgramEnds must win over BootFileError whichever thread
    // finishes first.
    late.R0[25000] = 0;
    late.samples[27000][3] = 26;
    try {
        readBootFile11Text(file11Text(late), 25, 3);
        ADD_FAILURE() << "accepted";
    } catch (const ProgramEnds& e) {
        EXPECT_EQ(e.text(), bootR0ZeroMessage(25001));
    }
    // The two later faults stay in place; this one, in bootstrap no. 3, now precedes them and
    // changes the expected exception type.
    late.samples[2][0] = 0;
    try {
        readBootFile11Text(file11Text(late), 25, 3);
        ADD_FAILURE() << "accepted";
    } catch (const BootFileError& e) {
        EXPECT_NE(std::string(e.what()).find("Bootstrap no. 3 names individual no. 0 at position 1"), std::string::npos);
    }
    // Cutting at the last lambda label leaves bootstrap no. 30000 without its lambda, a fault that
    // lies in the last piece.
    writeText(dir.file("life_11.txt"), text.substr(0, text.rfind("\"Lambda\",")));
    try {
        readBootFile11(dir.file("life_11.txt"), 25, 3);
        ADD_FAILURE() << "accepted";
    } catch (const BootFileError& e) {
        EXPECT_NE(std::string(e.what()).find("ends where the label of lambda of bootstrap no. 30000"), std::string::npos);
    }
}

TEST(File11, ASampleWithR0ZeroEndsTheProgramBeforeAnyReplicate)
{
    BootCohort c;
    const auto before = c.outputs();
    File11Spec spec = smallFile(25);
    spec.R0[1] = 0;
    spec.samples[2][0] = 99; // a later fault is not reached
    ScriptedDialogs d;
    // A single answer is enough because the message travels in the exception and not through a
    // dialog box.
    d.answers = {Answer::No};
    d.inputs = {std::string("1")};
    d.files = {c.write("life_11.txt", file11Text(spec))};
    try {
        cmdBootstrapClick(c.s, d);
        FAIL() << "no message";
    } catch (const ProgramEnds& e) {
        EXPECT_EQ(e.title(), "Bootstrap R0 = 0");
        EXPECT_EQ(e.text(), "Bootstrap no. 2.  R0 = 0.  Please reanalyze your life table and make sure all "
                            "bootstrap samples are effective.");
    }
    EXPECT_EQ(c.outputs(), before);
}

TEST(File11, NoFileChosenRunsNoReplicate)
{
    BootCohort c;
    const auto before = c.outputs();
    ScriptedDialogs d;
    d.answers = {Answer::No, Answer::OK};
    d.inputs = {std::string("1")};
    d.files = {std::string()};
    EXPECT_EQ(cmdBootstrapClick(c.s, d).outcome, BootstrapOutcome::NoFile11);
    // Choosing no file still ends with the closing box, unlike a rejected file, which ends with
    // the error title.
    EXPECT_EQ(d.shownTitles.back(), "Good job!");
    EXPECT_EQ(c.outputs(), before);
}

} // namespace
} // namespace kolmar::test
