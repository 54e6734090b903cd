// SPDX-License-Identifier: GPL-3.0-or-later
// File no. 11: a file that cannot be used is reported in a message box
// titled "Error in bootstrap file" and step 4 writes nothing; a sample with
// R0 = 0 ends the program with the life table's message.
#include <gtest/gtest.h>

#include <random>

#include "bootstrap/boot_file11.h"
#include "bootstrap/file11_items.h"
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

// 30000 samples of 25 (a file of some MB): serial number k of sample b is
// (k·kStep + b·bStep) mod 25 + 1.
File11Spec manySamples(int kStep, int bStep)
{
    File11Spec f;
    f.n = 25;
    for (int b = 0; b < 30000; ++b) {
        std::vector<int> sample;
        for (int k = 0; k < 25; ++k)
            sample.push_back((k * kStep + b * bStep) % 25 + 1);
        f.samples.push_back(sample);
        f.R0.push_back(20 + b % 7);
        f.lambda.push_back(1.1 + 0.001 * (b % 13));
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

std::size_t itemsOneByOne(std::string_view text)
{
    std::size_t pos = 0, count = 0;
    while (nextFile11Item(text, pos))
        ++count;
    return count;
}

// The text with item no. `item` (from 0, in the reader's order) written as spelled.
std::string respelled(const std::string& text, std::size_t item, const std::string& spelled)
{
    std::size_t pos = 0;
    std::optional<std::string_view> it;
    for (std::size_t k = 0; k <= item; ++k)
        it = nextFile11Item(text, pos);
    return std::string(text).replace(static_cast<std::size_t>(it->data() - text.data()), it->size(), spelled);
}

// The item number of serial number k of sample b (7 items before the samples).
std::size_t serialItem(int n, int b, int k) { return 7 + static_cast<std::size_t>(b - 1) * (n + 5) + k; }

// How a reading ends: "read" or the error's kind, text and place.
std::string outcome(const std::string& text, int cohortSize, int threads)
{
    try {
        readBootFile11Text(text, cohortSize, threads, "f.txt");
        return "read";
    } catch (const BootFileError& e) {
        return std::string("error: ") + e.what() + " at " + e.where();
    } catch (const ProgramEnds& e) {
        return "ends: " + e.title() + ": " + e.text() + " at " + e.where();
    }
}

// The items of a text counted at once are those taken one by one, whatever
// the line ends, quotes, blanks and empty items, and wherever the 64-byte
// steps of the count fall.
TEST(File11Items, CountedAtOnceAsTakenOneByOne)
{
    const struct {
        const char* line;
        std::size_t items;
    } lines[] = {
        {"", 0},
        {" \t ", 0},
        {",", 0},
        {",,", 0},
        {", ,\t,", 0},
        {" , ,5", 3},
        {"5,,", 1},
        {"5 , , ", 1},
        {"1,,2", 3},
        {"1, 2 ,3 ", 3},
        {"\t7\t,\t8", 2},
        {"a b,c", 2},
        {"\"a,b\",c", 2},
        {"\"a,b\" ,", 1},
        {"\"open,1", 1},
        {"x,\"open, ,", 2},
        {"\"\"", 1},
        {"\"\",,", 1},
        {" \" , \" ,", 1},
        {"\"a\"b,c\"d", 2},
        {"\xEF\xBB\xBF\"B\",4", 2},
        {"\xEF\xBB\xBF", 1},
        {"1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20,21,22,23,24,25,26,27,28,29,30,", 30},
    };
    const char* ends[] = {"\r\n", "\n", "\r", "\n\r", "\r\r\n", ""};
    for (const auto& l : lines)
        for (const char* e : ends) {
            const std::string text = std::string(l.line) + e;
            EXPECT_EQ(itemsOneByOne(text), l.items) << '"' << text << '"';
            EXPECT_EQ(countFile11Items(text), l.items) << '"' << text << '"';
        }

    // Every two lines together, and all of them after 0..80 bytes of items,
    // so that each line end, quote and comma meets every place of a step.
    for (const auto& a : lines)
        for (const auto& b : lines)
            for (const char* e : ends) {
                const std::string text = std::string(a.line) + e + b.line + e;
                EXPECT_EQ(countFile11Items(text), itemsOneByOne(text)) << '"' << text << '"';
            }
    for (std::size_t lead = 0; lead <= 80; ++lead) {
        std::string text(lead, '1');
        for (std::size_t k = 1; k < lead; k += 3)
            text[k] = ',';
        std::size_t e = lead;
        for (const auto& l : lines)
            text.append(l.line).append(ends[e++ % std::size(ends)]);
        EXPECT_EQ(countFile11Items(text), itemsOneByOne(text)) << lead;
    }

    // Texts drawn at random from the bytes that matter.
    std::mt19937 draw(11);
    const char bytes[] = "1a ,\t\r\n\",,,1111";
    for (int k = 0; k < 3000; ++k) {
        std::string text(draw() % 300, ' ');
        for (char& c : text)
            c = bytes[draw() % (sizeof bytes - 1)];
        ASSERT_EQ(countFile11Items(text), itemsOneByOne(text)) << '"' << text << '"';
    }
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

// A serial number is the number that the whole item is (blanks aside), in
// every place of a sample and a line; one that is no individual of
// the cohort is named with its sample, position and place in the file.
TEST(File11, SerialNumbersAsTheItemRulesRead)
{
    const File11Spec spec = smallFile(25);
    const std::string text = file11Text(spec);
    const BootFile11 plain = readBootFile11Text(text, 25);
    // Sample b, position k: first and last of the file, of a sample, of a line.
    const std::pair<int, int> places[] = {{1, 1}, {2, 1}, {2, 13}, {2, 20}, {2, 21}, {3, 25}, {4, 25}};
    const struct {
        const char* spelled;
        int value;
    } fine[] = {{"7", 7},    {" 7", 7},    {"7 ", 7},      {"\t7 \t", 7}, {"007", 7},     {"0000007", 7},
                {"7.0", 7},  {"+7", 7},    {"70e-1", 7},   {"\"7\"", 7},
                {"25", 25},  {"1", 1},     {"00025", 25}};
    for (const auto& [b, k] : places)
        for (const auto& s : fine) {
            SCOPED_TRACE(std::to_string(b) + "/" + std::to_string(k) + " '" + s.spelled + "'");
            const BootFile11 f = readBootFile11Text(respelled(text, serialItem(25, b, k), s.spelled), 25);
            auto expected = plain.FileSample;
            expected[static_cast<std::size_t>(b - 1) * 25 + static_cast<std::size_t>(k - 1)] = static_cast<std::uint16_t>(s.value);
            EXPECT_EQ(f.FileSample, expected);
            EXPECT_EQ(f.BootR0, plain.BootR0);
            EXPECT_EQ(f.LambdaOriginal, plain.LambdaOriginal);
        }

    const struct {
        std::string_view spelled;
        const char* says; // then " at position k" or " should be a number"
    } faults[] = {{"0", "names individual no. 0"},           {"26", "names individual no. 26"},
                  {"99999", "names individual no. 99999"},   {"100000", "names individual no. 100000"},
                  {"65543", "names individual no. 65543"},   {"000026", "names individual no. 26"},
                  {"-7", "names individual no. -7"},         {"7.5", "names individual no. 7.5"},
                  {"", "\"\" stands where individual"},      {"x7", "\"x7\" stands where individual"},
                  {" , ", "\"\" stands where individual"},    {"7x", "\"7x\" stands where individual"},
                  {"7 8", "\"7 8\" stands where individual"}, {"1l", "\"1l\" stands where individual"}};
    for (const auto& [b, k] : places)
        for (const auto& s : faults) {
            const bool lineEnds = k % 20 == 0 || k == 25;
            if (lineEnds && s.spelled.find_first_not_of(" ,") == std::string_view::npos)
                continue; // empty items at the end of a line open none
            SCOPED_TRACE(std::to_string(b) + "/" + std::to_string(k) + " '" + std::string(s.spelled) + "'");
            try {
                readBootFile11Text(respelled(text, serialItem(25, b, k), std::string(s.spelled)), 25, 1, "f.txt");
                ADD_FAILURE() << "accepted";
            } catch (const BootFileError& e) {
                const std::string what = e.what();
                EXPECT_NE(what.find(s.says), std::string::npos) << what;
                EXPECT_NE(what.find("ootstrap no. " + std::to_string(b)), std::string::npos) << what;
                EXPECT_NE(what.find(what.find("names") != std::string::npos ? " at position " + std::to_string(k) + ";"
                                                                           : "individual " + std::to_string(k) + " of"),
                          std::string::npos)
                    << what;
                // Four header lines, then five lines a sample: its label, 20 and 5 numbers, R0, lambda.
                const int line = 5 + 5 * (b - 1) + 1 + (k - 1) / 20, item = (k - 1) % 20 + 1;
                EXPECT_EQ(e.where().substr(0, e.where().find(": '")),
                          "f.txt: line " + std::to_string(line) + ", item " + std::to_string(item))
                    << e.where();
            }
        }

    // The file ending in the last serial number, with a line end or without.
    const std::string cut = text.substr(0, text.rfind("\r\n\"R0\","));
    for (const std::string& t : {cut, cut + "\r\n", cut + " ,"}) {
        try {
            readBootFile11Text(t, 25);
            ADD_FAILURE() << "accepted";
        } catch (const BootFileError& e) {
            EXPECT_NE(std::string(e.what()).find("ends where the label of R0 of bootstrap no. 4 should follow"),
                      std::string::npos)
                << e.what();
        }
    }
}

// A file of some MB is read in pieces on several threads: the same values,
// and the first problem in the order of the file is the one reported.
TEST(File11, PiecesReadOnThreadsGiveTheSameValuesAndTheFirstProblem)
{
    const File11Spec spec = manySamples(7, 1);
    const std::string text = file11Text(spec);
    ASSERT_GT(text.size(), 3u << 20);
    const BootFile11 one = readBootFile11Text(text, 25, 1), three = readBootFile11Text(text, 25, 3);
    EXPECT_EQ(one.FileSample, three.FileSample);
    EXPECT_EQ(one.BootR0, three.BootR0);
    EXPECT_EQ(one.BootLambda, three.BootLambda);
    EXPECT_EQ(three.sample(29999)[24], spec.samples[29998][24]);
    EXPECT_EQ(three.LambdaOriginal, 1.1);
    TempDir dir;
    writeText(dir.file("life_11.txt"), text);
    for (int threads : {1, 3}) {
        const BootFile11 read = readBootFile11(dir.file("life_11.txt"), 25, threads);
        EXPECT_EQ(read.FileSample, one.FileSample) << threads;
        EXPECT_EQ(read.BootLambda, one.BootLambda) << threads;
        EXPECT_EQ(read.LambdaOriginal, 1.1);
    }

    File11Spec late = spec;
    late.R0[25000] = 0;
    late.samples[27000][3] = 26;
    try {
        readBootFile11Text(file11Text(late), 25, 3);
        ADD_FAILURE() << "accepted";
    } catch (const ProgramEnds& e) {
        EXPECT_EQ(e.text(), bootR0ZeroMessage(25001));
    }
    late.samples[2][0] = 0;
    try {
        readBootFile11Text(file11Text(late), 25, 3);
        ADD_FAILURE() << "accepted";
    } catch (const BootFileError& e) {
        EXPECT_NE(std::string(e.what()).find("Bootstrap no. 3 names individual no. 0 at position 1"), std::string::npos);
    }
    writeText(dir.file("life_11.txt"), text.substr(0, text.rfind("\"Lambda\",")));
    try {
        readBootFile11(dir.file("life_11.txt"), 25, 3);
        ADD_FAILURE() << "accepted";
    } catch (const BootFileError& e) {
        EXPECT_NE(std::string(e.what()).find("ends where the label of lambda of bootstrap no. 30000"), std::string::npos);
    }
}

// A fault or an item more or less in the last or first line of a piece (or
// in the lines around) gives the same as on one thread: the values, or the
// same message at the same place.
TEST(File11, TheEdgesOfThePiecesReadAsOnOneThread)
{
    const File11Spec spec = manySamples(11, 3);
    const std::string text = file11Text(spec);
    // The reader cuts the samples into 4 pieces at the line ends after
    // every quarter of the bytes that follow the sample size.
    const std::size_t from = text.find("\r\n", text.find("\"Sample size\",")), rest = text.size() - from;
    const BootFile11 one = readBootFile11Text(text, 25, 1);
    for (int t = 1; t < 4; ++t) {
        const std::size_t edge = text.find_first_of("\r\n", from + rest / 4 * static_cast<std::size_t>(t)) + 1;
        // The lines around the edge: from two before it to two after it.
        std::vector<std::size_t> starts{text.rfind('\n', text.rfind('\n', edge - 2) - 1) + 1};
        for (int k = 0; k < 4; ++k)
            starts.push_back(text.find('\n', starts.back()) + 1);
        for (const std::size_t start : starts) {
            const std::size_t end = text.find('\r', start);
            const std::string line = text.substr(start, end - start);
            const std::size_t last = line.find_last_of(',') == std::string::npos ? 0 : line.find_last_of(',') + 1;
            const std::string variants[] = {
                text.substr(0, start) + "0" + text.substr(line.find(',') == 0 ? start : start + line.find_first_of(",")),
                text.substr(0, start + last) + "0" + text.substr(end),
                text.substr(0, end) + ",5" + text.substr(end),
                text.substr(0, start) + ",," + text.substr(start),
                text.substr(0, start) + "\"a, b\"," + text.substr(start),
            };
            for (const std::string& v : variants) {
                SCOPED_TRACE("edge " + std::to_string(t) + " line '" + line + "' variant " +
                             std::to_string(&v - variants));
                const std::string single = outcome(v, 25, 1);
                EXPECT_EQ(outcome(v, 25, 2), single);
                EXPECT_EQ(outcome(v, 25, 3), single);
            }
        }
        // A label that holds a comma (quoted) at the first line of the piece.
        std::string quoted = text;
        const std::size_t label = quoted.find("\"Bootstrap no.", edge);
        quoted.replace(label, 14, "\"Bootstrap, no.");
        for (int threads : {2, 3}) {
            const BootFile11 f = readBootFile11Text(quoted, 25, threads);
            EXPECT_EQ(f.FileSample, one.FileSample);
            EXPECT_EQ(f.BootLambda, one.BootLambda);
        }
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

// No file no. 11 chosen, or Cancel on the question of the same samples,
// ends the bootstrap there: nothing written, no closing message.
TEST(File11, NoFileChosenOrSameSamplesCancelledEndsTheBootstrap)
{
    {
        BootCohort c;
        const auto before = c.outputs();
        ScriptedDialogs d;
        d.answers = {Answer::No, Answer::OK};
        d.inputs = {std::string("1")};
        d.files = {std::string()};
        EXPECT_EQ(cmdBootstrapClick(c.s, d).outcome, BootstrapOutcome::NotRun);
        for (const std::string& title : d.shownTitles)
            EXPECT_NE(title, "Good job!");
        EXPECT_EQ(c.outputs(), before);
        EXPECT_FALSE(c.s.BootDone);
    }
    {
        BootCohort c;
        const auto before = c.outputs();
        ScriptedDialogs d;
        d.answers = {Answer::No};
        d.inputs = {std::nullopt};
        d.files = {std::string("never asked")};
        EXPECT_EQ(cmdBootstrapClick(c.s, d).outcome, BootstrapOutcome::NotRun);
        EXPECT_EQ(d.files.size(), 1U);
        EXPECT_EQ(c.outputs(), before);
    }
}

} // namespace
} // namespace kolmar::test
