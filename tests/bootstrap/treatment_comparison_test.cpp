// SPDX-License-Identifier: GPL-3.0-or-later
// The paired bootstrap test between treatments: the p-value and the letters
// on hand-made differences, whole comparisons of generated cohorts, and the
// command lines that cannot run.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <limits>

#include "boot_fixture.h"
#include "bootstrap/boot_file11.h"
#include "bootstrap/treatment_comparison.h"
#include "input/read_data_file.h"
#include "support/cohort_generator.h"

namespace kolmar::test {
namespace {

// Tests the paired comparison of treatments from its arithmetic upward: p-values, summaries of
// differences and letters on small vectors worked by hand, then whole runs of compareTreatments,
// then the compare command through runCli. Treatments writes generated cohorts into one folder and
// keeps their paths in the order added; that order decides which treatment is A, and so the sign
// of a difference, A minus B. Results are looked up by parameter name with pair, where a null
// pointer means that the parameter was not compared. The files written come in a fixed order:
// report, table of pairs, table of letters, then any sample files.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

TEST(PairedPValue, TwiceTheSmallerTailOfTheDifferences)
{
    struct Case {
        const char* what;
        std::vector<double> d;
        double p;
    };
    // The expected p is twice the smaller of two shares, that of differences at or below 0 and
    // that of differences at or above 0, held to at most 1. For {0, 1, 2, 3, 4} the shares are 1/5
    // and 5/5, giving 0.4. Four ties at 0 give 4/4 on both sides, and the doubled 2 is cut to 1.
    const Case cases[] = {
        {"all positive", {0.5, 1, 2, 3}, 0},
        {"all negative", {-0.5, -1, -2, -3}, 0},
        {"all tied at 0", {0, 0, 0, 0}, 1},
        {"one of four at or below 0", {-1, 1, 2, 3}, 0.5},
        {"a tie at 0 counts on both sides", {0, 1, 2, 3, 4}, 0.4},
        {"balanced", {-2, -1, 1, 2}, 1},
    };
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(pairedPValue(c.d), c.p) << c.what;
    // Without differences there is no p-value; isnan is needed because NaN compares unequal even
    // to itself.
    EXPECT_TRUE(std::isnan(pairedPValue({})));
}

TEST(PairedDifference, RowsPairUpAndRowsWithoutBothValuesAreLeftOut)
{
    // Rows 3 and 4 lack one of their two values and drop out as whole rows; closing the gaps in a
    // and b separately would pair values of different replicates.
    const std::vector<double> a = {5, 6, kNaN, 8, 9, 10};
    const std::vector<double> b = {1, 1, 1, kNaN, 1, 1};
    const PairedDifference d = pairedDifference(a, b); // differences 4, 5, 8, 9
    EXPECT_EQ(d.count, 4);
    EXPECT_DOUBLE_EQ(d.mean, 6.5);
    // The squared deviations from 6.5 are 6.25, 2.25, 2.25 and 6.25, together 17, divided by 4 -
    // 1. The root is not divided by √4 again: the spread of bootstrap replicates is itself the
    // standard error.
    EXPECT_NEAR(d.se, std::sqrt(17.0 / 3), 1e-12);
    // Percentiles are interpolated between ranks 1 to 4: 1 + 0.025 * 3 = 1.075 lies 0.075 of the
    // way from 4 to 5, and 1 + 0.975 * 3 = 3.925 lies 0.925 of the way from 8 to 9.
    EXPECT_NEAR(d.lower, 4.075, 1e-12); // rank 1.075
    EXPECT_NEAR(d.upper, 8.925, 1e-12); // rank 3.925
    EXPECT_EQ(d.p, 0);
}

using Differ = std::vector<std::vector<bool>>;

TEST(CompactLetters, InsertAndAbsorb)
{
    struct Case {
        const char* what;
        std::vector<double> estimates;
        Differ differ;
        std::vector<std::string> letters;
    };
    // Treatments share a letter exactly when they do not differ, and differ is symmetric. In the
    // chain of four the pairs that do not differ are 1-2, 2-3 and 3-4; each becomes one letter, so
    // the inner treatments carry two: a, ab, bc, c. Letters are handed out from the largest
    // estimate down, whatever the order of the input.
    const Case cases[] = {
        {"A differs from C only", {3, 2, 1}, {{false, false, true}, {false, false, false}, {true, false, false}},
         {"a", "ab", "b"}},
        {"none differ", {1, 3, 2}, {{false, false, false}, {false, false, false}, {false, false, false}},
         {"a", "a", "a"}},
        {"all differ, the largest estimate gets a", {1, 3, 2},
         {{false, true, true}, {true, false, true}, {true, true, false}}, {"c", "a", "b"}},
        {"two treatments that differ", {2, 5}, {{false, true}, {true, false}}, {"b", "a"}},
        {"the middle one differs from both", {3, 2, 1}, {{false, true, false}, {true, false, true}, {false, true, false}},
         {"a", "b", "a"}},
        {"four in a chain", {4, 3, 2, 1},
         {{false, false, true, true}, {false, false, false, true}, {true, false, false, false}, {true, true, false, false}},
         {"a", "ab", "bc", "c"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(compactLetters(c.estimates, c.differ), c.letters) << c.what;
}

TEST(TreatmentNames, FileNameWithoutFolderAndExtension)
{
    EXPECT_EQ(treatmentName("/data/2025/aphid prey.txt"), "aphid prey");
    // Backslashes separate folders too, whatever platform the test runs on.
    EXPECT_EQ(treatmentName("C:\\runs\\whitefly.dat"), "whitefly");
    EXPECT_EQ(treatmentName("thrips"), "thrips");
    // The folder comes from the first file alone; the others add just their names, even if they
    // lie elsewhere.
    EXPECT_EQ(defaultCompareBase({"/d/aphid.txt", "/e/whitefly.txt", "thrips.txt"}), "/d/aphid_vs_whitefly_vs_thrips");
}

// Generated cohorts written as data files of one folder.
struct Treatments {
    TempDir dir;
    // Paths in the order of the add calls, ready to be passed as dataFiles.
    std::vector<std::string> files;

    std::string add(const std::string& name, const CohortSpec& spec)
    {
        // The path is stored before the file is written, so files.back() names the file in both
        // lines below.
        files.push_back(dir.file(name + ".txt"));
        writeText(files.back(), generateCohortText(spec));
        return files.back();
    }
    std::vector<std::string> outputs() const
    {
        std::vector<std::string> out;
        // The data files lie in the same folder as the results, so the results are picked out by
        // the text in their names.
        for (const auto& e : std::filesystem::directory_iterator(dir.path()))
            if (e.path().filename().string().find("Paired bootstrap test") != std::string::npos)
                out.push_back(e.path().filename().string());
        return out;
    }
};

CohortSpec cohort(std::uint64_t seed, double maxDaily = 20)
{
    CohortSpec spec;
    spec.seed = seed;
    // The size is the same for all cohorts made here, so a test varies the seed and, where given,
    // the largest daily consumption.
    spec.cohortSize = 40;
    spec.feedFrom = 1;
    spec.maxDaily = maxDaily;
    return spec;
}

const PairComparison* pair(const CompareResult& r, const std::string& parameter)
{
    // Gives the first entry for the parameter, which identifies it fully just with two treatments;
    // with three there are several pairs per parameter. The pointer leads into r.pairs, so r must
    // outlive it.
    for (const PairComparison& c : r.pairs)
        if (c.parameter == parameter)
            return &c;
    return nullptr;
}

TEST(CompareTreatments, TwoCopiesOfOneCohortDoNotDiffer)
{
    Treatments t;
    t.add("first", cohort(8));
    // A byte copy under another name: the data are identical, yet the treatments need different
    // names.
    std::filesystem::copy_file(t.files[0], t.dir.file("second.txt"));
    t.files.push_back(t.dir.file("second.txt"));
    CompareOptions o;
    o.dataFiles = t.files;
    o.replicates = 400;
    o.seed = 17;
    o.threads = 2;
    const CompareResult r = compareTreatments(o);
    ASSERT_TRUE(r.completed);
    ASSERT_FALSE(r.pairs.empty());
    for (const PairComparison& c : r.pairs) {
        // Exactly 0 and not merely near it, since both estimates come from the same data by the
        // same steps.
        EXPECT_EQ(c.difference, 0) << c.parameter;
        EXPECT_FALSE(c.significant) << c.parameter << " p = " << c.p;
    }
    // With no pair differing, one letter covers both treatments.
    for (const TreatmentLetters& l : r.letters)
        EXPECT_EQ(l.letters, "a") << l.parameter << " " << l.treatment;
    // outBase is left unset, so the name is built from the data files.
    EXPECT_EQ(r.written.front(), t.dir.file("first_vs_second_Paired bootstrap test.txt"));
}

TEST(CompareTreatments, ACohortThatEatsThreeTimesAsMuchDiffers)
{
    Treatments t;
    t.add("small prey", cohort(8, 20));
    t.add("large prey", cohort(9, 60));
    CompareOptions o;
    o.dataFiles = t.files;
    o.replicates = 300;
    o.seed = 5;
    const CompareResult r = compareTreatments(o);
    const PairComparison* c0 = pair(r, "C0");
    ASSERT_NE(c0, nullptr);
    EXPECT_EQ(c0->treatmentA, "small prey");
    // A is the file added first, the small prey, so A minus B is negative.
    EXPECT_LT(c0->difference, 0);
    EXPECT_TRUE(c0->significant);
    // p is 0 when none of the 300 differences reaches 0, and then the upper limit checked below
    // lies under 0 too.
    EXPECT_EQ(c0->p, 0);
    EXPECT_LT(c0->upper, 0);
    // The letters list the larger estimate first, with "a".
    const auto first = std::find_if(r.letters.begin(), r.letters.end(),
                                    [](const TreatmentLetters& l) { return l.parameter == "C0"; });
    ASSERT_NE(first, r.letters.end());
    EXPECT_EQ(first->treatment, "large prey");
    EXPECT_EQ(first->letters, "a");
    // Relies on the rows of one parameter standing next to each other, the larger estimate first.
    EXPECT_EQ((first + 1)->letters, "b");
    // Durations do not depend on the prey size here: the cohorts differ only by chance.
    const std::string pairs = readText(r.written[1]);
    // rfind with position 0 can match at the very start alone, so the header has to be the first
    // line.
    EXPECT_EQ(pairs.rfind("\"parameter\",\"treatment A\",\"treatment B\",\"estimate A\",\"estimate B\",\"difference\","
                          "\"mean of D\",\"SE of D\",\"lower\",\"upper\",\"p\",\"significant\"\r\n",
                          0),
              0u);
    // The leading line end ties the match to the start of a row, and the order of the names shows
    // which treatment is A.
    EXPECT_NE(pairs.find("\r\n\"C0\",\"small prey\",\"large prey\","), std::string::npos);
    const std::string letters = readText(r.written[2]);
    EXPECT_NE(letters.find("\r\n\"C0\",\"large prey\","), std::string::npos);
    EXPECT_NE(readText(r.written[0]).find("Random seed = 5"), std::string::npos);
}

TEST(CompareTreatments, SameSeedSameBytesWhateverTheThreads)
{
    Treatments t;
    t.add("a", cohort(1));
    t.add("b", cohort(2));
    t.add("c", cohort(3));
    CompareOptions o;
    o.dataFiles = t.files;
    o.replicates = 700;
    o.seed = 99;
    // The lambda changes o itself, so the seed set further down holds for the last run. A base of
    // its own for each run keeps one run from overwriting another's files.
    auto run = [&](int threads, const std::string& base) {
        o.threads = threads;
        o.outBase = t.dir.file(base);
        const CompareResult r = compareTreatments(o);
        std::vector<std::string> texts;
        for (const std::string& path : r.written)
            texts.push_back(readText(path));
        return texts;
    };
    const auto one = run(1, "one"), three = run(3, "three");
    ASSERT_EQ(one.size(), 3u);
    // The texts are compared, not the paths, which differ by base; neither the base nor the number
    // of threads may therefore appear in a file.
    EXPECT_EQ(one, three);
    o.seed = 100;
    // The table of pairs is compared because the report states the seed and would differ for that
    // reason alone.
    EXPECT_NE(run(2, "other")[1], one[1]);
}

TEST(CompareTreatments, DifferentStageNamesStillCompareTheWholeCohort)
{
    Treatments t;
    CohortSpec a = cohort(4), b = cohort(5);
    // Stages count from 1, so place 0 is left empty.
    a.stageNames = {"", "Egg", "Larva", "Pupa"};
    b.stageNames = {"", "Egg", "Nymph", "Pupa"};
    t.add("a", a);
    t.add("b", b);
    CompareOptions o;
    o.dataFiles = t.files;
    o.replicates = 50;
    o.seed = 1;
    const CompareResult r = compareTreatments(o);
    EXPECT_NE(pair(r, "C0"), nullptr);
    // Stages are matched by name: Egg occurs in both cohorts, while Larva and Nymph have no
    // partner and are left out. C0 belongs to the whole cohort and needs no matching stage.
    EXPECT_NE(pair(r, "z(Egg)"), nullptr);
    EXPECT_EQ(pair(r, "z(Larva)"), nullptr);
    EXPECT_EQ(pair(r, "z(Nymph)"), nullptr);
}

TEST(CompareTreatments, FilesNo11PairQpAndPcWithTheLifeTable)
{
    BootCohort x({.seed = 21, .cohortSize = 30, .feedFrom = 1, .step3 = true});
    BootCohort y({.seed = 22, .cohortSize = 30, .feedFrom = 1, .step3 = true});
    const std::string fx = x.write("life_11.txt", file11Text(randomFile11(x.t, 80, 1)));
    const std::string fy = y.write("life_11.txt", file11Text(randomFile11(y.t, 80, 2)));
    // The copy gives the second treatment a name of its own and puts both data files into one
    // folder.
    std::filesystem::copy_file(y.dataFile, x.dir.file("other.txt"));
    CompareOptions o;
    o.dataFiles = {x.dataFile, x.dir.file("other.txt")};
    // Paired with dataFiles by position: fy was made from y's life table and so belongs to
    // other.txt.
    o.file11 = {fx, fy};
    const CompareResult r = compareTreatments(o);
    // No number of replicates was set, so it comes from the 80 samples in the files.
    EXPECT_EQ(r.B, 80);
    EXPECT_FALSE(r.ownSamples);
    const PairComparison* qp = pair(r, "Qp");
    ASSERT_NE(qp, nullptr);
    EXPECT_NEAR(qp->estimateA, x.s.SumLxCx / x.t.R0, 1e-9 * qp->estimateA); // R0 of the whole cohort: the life table's
    EXPECT_NE(pair(r, "Pc"), nullptr);
    // Psi is left out when the samples come from files no. 11, unlike the run with fecundity files
    // below, which expects it.
    EXPECT_EQ(pair(r, "Psi"), nullptr);
    EXPECT_NE(readText(r.written[0]).find("file no. 11"), std::string::npos);

    o.replicates = 81; // more than the files hold
    EXPECT_THROW(compareTreatments(o), CompareError);
}

// Qp(b) = C0(b) / R0(b) of each sample of a file no. 11, from step 4's own
// replicates and the file's R0; Pc(b) = 1 / Qp(b).
std::vector<double> sampleQp(const BootstrapRun& run, const File11Spec& spec)
{
    // BootC0 counts replicates from 1 and spec.R0 from 0: b = 1 divides BootC0[1] by R0[0] and
    // lands in qp[0]. An R0 of 0 gives a value that is not finite, which the caller skips.
    std::vector<double> qp;
    for (int b = 1; b <= run.replicates.B; ++b)
        qp.push_back(run.replicates.BootC0[static_cast<std::size_t>(b)] / spec.R0[static_cast<std::size_t>(b - 1)]);
    return qp;
}

TEST(CompareTreatments, EachSamplesQpAndPcAreStepFoursForTheSameFileNo11)
{
    BootCohort x({.seed = 31, .cohortSize = 30, .feedFrom = 1, .step3 = true});
    BootCohort y({.seed = 32, .cohortSize = 30, .feedFrom = 1, .step3 = true});
    const File11Spec sx = randomFile11(x.t, 60, 3), sy = randomFile11(y.t, 60, 4);
    const std::string fx = x.write("life_11.txt", file11Text(sx));
    const std::string fy = y.write("life_11.txt", file11Text(sy));
    std::filesystem::copy_file(y.dataFile, x.dir.file("other.txt"));
    CompareOptions o;
    o.dataFiles = {x.dataFile, x.dir.file("other.txt")};
    o.file11 = {fx, fy};
    const CompareResult r = compareTreatments(o);

    const std::vector<double> qx = sampleQp(runSameSamples(x, fx), sx);
    const std::vector<double> qy = sampleQp(runSameSamples(y, fy), sy);
    ASSERT_EQ(qx.size(), 60u);
    ASSERT_EQ(qy.size(), 60u);
    // Plain function pointers give both entries one type, which the braced list needs since two
    // lambdas have different types.
    for (const auto& [parameter, value] :
         {std::pair<const char*, double (*)(double)>{"Qp", [](double q) { return q; }},
          std::pair<const char*, double (*)(double)>{"Pc", [](double q) { return 1 / q; }}}) {
        const PairComparison* c = pair(r, parameter);
        ASSERT_NE(c, nullptr) << parameter;
        double sum = 0;
        int count = 0;
        // A replicate counts when both treatments have a finite value, and this is decided per
        // parameter: a Qp of 0 is finite, but its Pc is not.
        for (std::size_t b = 0; b < qx.size(); ++b)
            if (std::isfinite(value(qx[b])) && std::isfinite(value(qy[b]))) {
                sum += value(qx[b]) - value(qy[b]);
                ++count;
            }
        // Keeps the mean below from resting on a handful of samples, or dividing by 0.
        ASSERT_GT(count, 50) << parameter;
        EXPECT_EQ(c->count, count) << parameter;
        EXPECT_NEAR(c->meanD, sum / count, 1e-9 * std::abs(sum / count)) << parameter;
    }
}

TEST(CompareTreatments, FecundityFilesAddTheLifeTablesRatesFromTheSameSamples)
{
    Treatments t;
    std::vector<std::string> eggs;
    for (std::uint64_t seed : {31u, 32u}) {
        const std::string data = t.add("cohort" + std::to_string(seed), cohort(seed));
        // The fecundity text is generated from the cohort as read back, so its individuals fit
        // those of the data file.
        CohortStore s;
        readDataText(s, readText(data));
        eggs.push_back(t.dir.file("eggs" + std::to_string(seed) + ".txt"));
        writeText(eggs.back(), generateFecundityText(s, {.seed = seed, .peakEggs = seed == 31 ? 12.0 : 3.0}));
    }
    CompareOptions o;
    o.dataFiles = t.files;
    o.fecundity = eggs;
    o.replicates = 120;
    o.seed = 5;
    o.threads = 2;
    const CompareResult r = compareTreatments(o);
    ASSERT_TRUE(r.completed);
    EXPECT_TRUE(r.lifeTableSamples);
    EXPECT_FALSE(r.ownSamples);
    for (const char* name : {"r", "lambda", "R0", "T", "Qp", "Pc", "Psi", "Omega", "C0"}) {
        const PairComparison* c = pair(r, name);
        ASSERT_NE(c, nullptr) << name;
        // All 120 samples must have a value in both treatments, so none was left out of the pairs.
        EXPECT_EQ(c->count, 120) << name;
    }
    const PairComparison* lambda = pair(r, "lambda");
    EXPECT_GT(lambda->estimateA, lambda->estimateB); // four times the eggs
    EXPECT_TRUE(pair(r, "R0")->significant);
    EXPECT_NE(readText(r.written[0]).find("fecundity file; random seed = 5"), std::string::npos);
    // Each treatment's samples beside the reports, named after its data file:
    // the pairs of r, λ, R0 and T follow from them again.
    ASSERT_EQ(r.written.size(), 5u);
    std::vector<BootFile11> files;
    for (const char* name : {"cohort31", "cohort32"}) {
        // The three reports stand at 0 to 2; files.size() is 0 and then 1 here, which gives places
        // 3 and 4.
        const std::string path = r.written[files.size() + 3];
        EXPECT_NE(path.find(std::string("_") + name + "_11_Boot_samples.txt"), std::string::npos) << path;
        files.push_back(readBootFile11(path, 40));
        ASSERT_EQ(files.back().B, 120);
    }
    // r is ln λ and T is ln R0 / r, so the two columns of the sample file yield all four rates.
    // The name is copied into a string because == on two char pointers would compare addresses.
    const auto perSample = [&](const char* name, int which, int b) {
        const double lambda = files[static_cast<std::size_t>(which)].BootLambda[static_cast<std::size_t>(b)];
        const double R0 = files[static_cast<std::size_t>(which)].BootR0[static_cast<std::size_t>(b)];
        const std::string n = name;
        return n == "lambda" ? lambda : n == "R0" ? R0 : n == "r" ? std::log(lambda) : std::log(R0) / std::log(lambda);
    };
    for (const char* name : {"r", "lambda", "R0", "T"}) {
        double sum = 0;
        for (int b = 1; b <= 120; ++b)
            sum += perSample(name, 0, b) - perSample(name, 1, b);
        // Such a narrow tolerance holds just if the sample files keep λ and R0 with nearly full
        // precision.
        EXPECT_NEAR(pair(r, name)->meanD, sum / 120, 1e-12 * std::abs(sum / 120)) << name;
    }
    // The same seed gives the same bytes.
    o.threads = 3;
    const CompareResult again = compareTreatments(o);
    EXPECT_TRUE(readText(again.written[1]) == readText(r.written[1]));

    CompareOptions wrong = o;
    wrong.fecundity.pop_back();
    EXPECT_THROW(compareTreatments(wrong), CompareError);
    // Starting from o again brings back both fecundity files, so the lists match in length and the
    // new element is files no. 11 given beside them.
    wrong = o;
    wrong.file11 = {eggs[0], eggs[1]};
    EXPECT_THROW(compareTreatments(wrong), CompareError);
}

TEST(CompareTreatments, ProgressCountsEveryTreatmentsReplicatesAndCancelWritesNothing)
{
    Treatments t;
    t.add("a", cohort(1));
    t.add("b", cohort(2));
    CompareOptions o;
    o.dataFiles = t.files;
    o.replicates = 3000;
    o.seed = 3;
    int last = 0, total = 0;
    const CompareResult r = compareTreatments(o, [&](const BootstrapProgress& p) {
        // Equal reports are allowed, falling ones are not: the count runs on from the first
        // treatment to the second and does not restart.
        EXPECT_GE(p.done, last);
        last = p.done;
        total = p.total;
    });
    EXPECT_TRUE(r.completed);
    // Two treatments of 3000 replicates each.
    EXPECT_EQ(total, 6000);
    EXPECT_EQ(last, 6000);

    std::atomic<bool> cancel{true};
    // The run above has already written its files, so a new base is needed to see that this one
    // writes none.
    o.outBase = t.dir.file("cancelled");
    const CompareResult c = compareTreatments(o, {}, &cancel);
    EXPECT_FALSE(c.completed);
    EXPECT_TRUE(c.written.empty());
    EXPECT_FALSE(std::filesystem::exists(t.dir.file("cancelled_Paired bootstrap test.txt")));
}

TEST(CompareCommand, PrintsThePathsWritten)
{
    Treatments t;
    t.add("aphid", cohort(1));
    t.add("whitefly", cohort(2));
    const CommandResult r = runCli({"compare", t.files[0], t.files[1], "--replicates", "30", "--seed", "7"});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.out.find("Random seed = 7\n"), std::string::npos) << r.out;
    for (const char* suffix : {kPairedTestSuffix, kPairedTestPairsSuffix, kPairedTestLettersSuffix}) {
        const std::string path = t.dir.file(std::string("aphid_vs_whitefly") + suffix);
        // The path followed by a line end must appear, so a longer path that merely begins alike
        // does not pass.
        EXPECT_NE(r.out.find(path + "\n"), std::string::npos) << r.out;
        EXPECT_TRUE(std::filesystem::exists(path));
    }
}

TEST(CompareCommand, BadInputStopsWithAMessageAndWritesNothing)
{
    Treatments t;
    const std::string a = t.add("a", cohort(1));
    const std::string b = t.add("b", cohort(2));
    const std::string broken = t.dir.file("broken.txt");
    std::string text = generateCohortText(cohort(3));
    // The four characters searched for end just before the sex code, hence + 4. This needs the
    // generator to put a blank before the individual's number.
    text[text.find("\n 2,") + 4] = 'Q'; // individual 2 with a sex code that does not exist
    writeText(broken, text);
    std::filesystem::create_directories(t.dir.path() / "copy");
    const std::string sameName = (t.dir.path() / "copy" / "a.txt").string();
    // Holds b's data under a's file name, so this case differs from the same file given twice: the
    // path and contents are different and the names alone clash.
    std::filesystem::copy_file(b, sameName);
    const std::string f11 = t.dir.file("life_11.txt");
    // The content is no valid file no. 11; the cases using it are to end with status 2 because of
    // how the arguments fit together.
    writeText(f11, "x");

    struct Case {
        const char* what;
        std::vector<std::string> args;
        int status;
    };
    // Status 2 stands for arguments that cannot be run, 3 for arguments in order whose data file
    // has an error.
    const Case cases[] = {
        {"a single data file", {"compare", a}, 2},
        {"the same file twice", {"compare", a, b, a}, 2},
        {"two treatments of one name", {"compare", a, sameName}, 2},
        {"B below 2", {"compare", a, b, "--replicates", "1"}, 2},
        {"B above 100000", {"compare", a, b, "--replicates", "100001"}, 2},
        {"files no. 11 fewer than data files", {"compare", a, b, "--file11", f11}, 2},
        {"files 10A without files no. 11", {"compare", a, b, "--sasd10a", f11, f11}, 2},
        {"a data error", {"compare", a, b, broken, "--replicates", "20"}, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const CommandResult r = runCli(c.args);
        EXPECT_EQ(r.status, c.status) << r.err;
        EXPECT_FALSE(r.err.empty());
        // The cases share one folder, so a file written by one of them would be reported again in
        // those that follow.
        for (const std::string& name : t.outputs())
            ADD_FAILURE() << "written: " << name;
    }
    // The valid file comes first, so the message has to name the one that holds the error.
    const CommandResult r = runCli({"compare", a, broken, "--replicates", "20"});
    EXPECT_NE(r.err.find("Error in data file"), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("broken.txt"), std::string::npos) << r.err;
}

} // namespace
} // namespace kolmar::test
