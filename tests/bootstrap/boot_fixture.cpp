// SPDX-License-Identifier: GPL-3.0-or-later
#include "boot_fixture.h"

#include <filesystem>
#include <random>
#include <stdexcept>

#include "input/open_data_file.h"
#include "consumption/basic_run.h"
#include "predation/finite_predation_rate.h"
#include "support/cohort_generator.h"

namespace kolmar::test {

// Prepares cohorts for the bootstrap tests and drives the bootstrap on them. The constructor
// writes a generated data file, opens it with scripted dialogs and runs the analysis steps, so
// that both run functions can pass a filled store on to the bootstrap command. The spec builders
// and file11Text turn a life table into the text of a file no. 11, which a test saves with write()
// and gives to runSameSamples by path.
BootCohort::BootCohort(const BootCohortOptions& o)
{
    CohortSpec spec;
    spec.seed = o.seed;
    spec.cohortSize = o.cohortSize;
    spec.stages = 4;
    spec.feedFrom = o.feedFrom;
    spec.nShare = 0.25;
    spec.femaleShare = 0.6;
    spec.preadultMin = 2;
    spec.decimals = 2;
    spec.stageNames = {"", "Larva", "Proto/nymph", "Deutonymph"};
    dataFile = dir.file("mite.txt");
    writeText(dataFile, generateCohortText(spec));
    ScriptedDialogs d;
    d.answers = {Answer::No, Answer::No};
    d.inputs = {std::string("1")};
    d.files = {dataFile};
    // A failure throws, so no test goes on with a half-built cohort.
    if (openDataFile(s, d).outcome != OpenOutcome::ReportOpened)
        throw std::runtime_error("the generated cohort did not open");
    BasicRun(s);
    if (o.step3) {
        // Without step3, t keeps its default value; wholeCohortFile11 and randomFile11 need a
        // filled one.
        t = makeCompanionLifeTable(s, o.seed);
        ScriptedDialogs d3;
        d3.answers = {Answer::OK};
        if (!runFinitePredationRate(s, {SasdVariant::File10, write("life_10.txt", companionFile10(t))}, d3))
            throw std::runtime_error("step 3 failed");
    }
}

std::string BootCohort::write(const std::string& name, const std::string& text) const
{
    const std::string path = dir.file(name);
    writeText(path, text);
    return path;
}

std::map<std::string, std::string> BootCohort::outputs() const
{
    std::map<std::string, std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(dir.path())) {
        const std::string name = entry.path().filename().string();
        // rfind from position 0 can match only at the start of the name, so this is a prefix test:
        // life_10.txt is skipped as an input.
        if (name == "mite.txt" || name.rfind("life_", 0) == 0)
            continue;
        files[name] = readText(entry.path().string());
    }
    return files;
}

// R0 and lambda are read by sample index without a check, so each needs at least as many entries
// as samples.
std::string file11Text(const File11Spec& spec)
{
    std::string out = "\"Life table bootstrap\",\"1/2/2025\"\r\n\"" + spec.mode + "\"\r\n";
    out += "\"Number of bootstrap samples\"," + std::to_string(spec.samples.size()) + "\r\n";
    out += "\"Sample size\"," + std::to_string(spec.n) + "\r\n";
    for (std::size_t b = 0; b < spec.samples.size(); ++b) {
        out += "\"Bootstrap no." + std::to_string(b + 1) + "\"";
        // The comma comes before the line break, with at most 20 numbers to a line: 25 numbers
        // give a line of 20 and a line of 5.
        for (std::size_t k = 0; k < spec.samples[b].size(); ++k)
            out += (k % 20 == 0 ? ",\r\n" : ",") + std::to_string(spec.samples[b][k]);
        out += "\r\n\"R0\"," + exactNumber(spec.R0[b]) + "\r\n\"Lambda\"," + exactNumber(spec.lambda[b]) + "\r\n";
    }
    const char* labels[] = {"R0 mean", "R0 variance", "R0 SE", "R0 original",
                            "Lambda mean", "Lambda variance", "Lambda SE", "Lambda original"};
    for (int k = 0; k < 8; ++k)
        out += std::string("\"") + labels[k] + "\"," + exactNumber(spec.closing[k]) + "\r\n";
    return out;
}

File11Spec wholeCohortFile11(const CompanionLifeTable& t, int B)
{
    File11Spec f;
    f.n = t.cohortSize;
    std::vector<int> all;
    for (int i = 1; i <= t.cohortSize; ++i)
        all.push_back(i);
    f.samples.assign(static_cast<std::size_t>(B), all);
    f.R0.assign(static_cast<std::size_t>(B), t.R0);
    f.lambda.assign(static_cast<std::size_t>(B), t.lambda);
    // Entries 3 and 7 are those that file11Text labels as the originals; the other six keep the
    // defaults of File11Spec.
    f.closing[3] = t.R0;
    f.closing[7] = t.lambda;
    return f;
}

File11Spec randomFile11(const CompanionLifeTable& t, int B, unsigned seed)
{
    std::mt19937 rng(seed);
    File11Spec f;
    f.n = t.cohortSize;
    for (int b = 0; b < B; ++b) {
        std::vector<int> sample;
        // The remainder runs from 0 to n - 1, so adding 1 gives serial numbers 1..n, and a number
        // may repeat within a sample.
        for (int k = 0; k < f.n; ++k)
            sample.push_back(static_cast<int>(rng() % static_cast<unsigned>(f.n)) + 1);
        f.samples.push_back(sample);
        // The factor runs from 0.8 to 1.1996, and the one for lambda from 0.97 to 1.02994, so
        // neither value can reach zero unless the life table's is zero.
        f.R0.push_back(t.R0 * (0.8 + 0.4 * (rng() % 1000) / 1000.0));
        f.lambda.push_back(t.lambda * (0.97 + 0.06 * (rng() % 1000) / 1000.0));
    }
    f.closing[3] = t.R0;
    f.closing[7] = t.lambda;
    return f;
}

namespace {

BootstrapControl control(const BootAnswers& a, std::uint64_t seed)
{
    BootstrapControl c;
    c.threads = a.threads;
    c.seed = seed;
    c.now = [] { return std::string(kFixedNow); };
    return c;
}

} // namespace

// B and n are typed into dialogs after the choice 2, while the seed reaches the command through
// the control.
BootstrapRun runOwnSamples(BootCohort& c, int B, int n, std::uint64_t seed, const BootAnswers& a)
{
    ScriptedDialogs d;
    d.answers = {a.detailed ? Answer::Yes : Answer::No, Answer::OK};
    d.inputs = {std::string("2"), std::to_string(B), std::to_string(n)};
    return cmdBootstrapClick(c.s, d, control(a, seed));
}

BootstrapRun runSameSamples(BootCohort& c, const std::string& file11, const BootAnswers& a)
{
    ScriptedDialogs d;
    d.answers = {a.detailed ? Answer::Yes : Answer::No};
    // The answers stand in the order of the questions, so the curve question gets one only when
    // SasdRead is set, and a yes to it brings one more OK.
    if (c.s.SasdRead) {
        d.answers.push_back(a.curves ? Answer::Yes : Answer::No);
        if (a.curves)
            d.answers.push_back(Answer::OK);
    }
    d.answers.push_back(Answer::OK);
    d.inputs = {std::string("1")};
    d.files = {file11};
    return cmdBootstrapClick(c.s, d, control(a, 0));
}

} // namespace kolmar::test
