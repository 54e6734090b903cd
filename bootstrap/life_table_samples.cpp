// SPDX-License-Identifier: GPL-3.0-or-later
#include "bootstrap/life_table_samples.h"

#include <algorithm>
#include <cmath>

#include "bootstrap/boot_statistics.h"
#include "bootstrap/parallel_tasks.h"
#include "bootstrap/replicate.h"
#include "bootstrap/sampling.h"
#include "population/life_table_files.h"
#include "store/errors.h"
#include "store/output_files.h"
#include "store/print_layout.h"

namespace kolmar {

namespace {

// Draws the bootstrap samples of a life table in blocks shared out among threads, then turns them
// into the text of a file no. 11. A task writes only the rows and cells of its own sample numbers,
// so the results need no lock and do not depend on which thread ran a block; the statistics are
// computed once all tasks are done. The in-memory text, the block-wise writer and the exported
// pieces share the same head, record and tail functions, so their bytes agree. The jackknife
// passes the cohort less one individual through the same sampleParameters as the samples.
constexpr int kBlock = 500;
constexpr std::uint64_t kAttemptStep = 0xD1B54A32D192ED03ull;

double orNone(const std::optional<double>& v) { return v ? *v : kNoValue; }

} // namespace

std::optional<LifeTableSamples> drawLifeTableSamples(const EggSchedule& e, const LifeTable& t, int B,
                                                     std::uint64_t seed, int threads, const std::atomic<bool>* cancel)
{
    const int n = e.size;
    LifeTableSamples out;
    BootFile11& f = out.file;
    f.mode = kLifeTableSampleMode;
    f.B = B;
    f.n = n;
    f.FileSample.resize(static_cast<std::size_t>(B) * static_cast<std::size_t>(n));
    // The parameter arrays have B + 1 cells so that sample b sits in cell b, but FileSample has no
    // spare row: sample b starts at (b - 1)·n, so with n = 50 sample 3 fills cells 100 to 149.
    f.BootR0.assign(static_cast<std::size_t>(B) + 1, 0);
    f.BootLambda.assign(f.BootR0.size(), 0);
    out.r.assign(f.BootR0.size(), kNoValue);
    out.T.assign(f.BootR0.size(), kNoValue);
    out.GRR.assign(f.BootR0.size(), kNoValue);
    std::atomic<long long> redrawn{0};
    std::atomic<bool> failed{false};

    // The table must have eggs: the optional is read unchecked here, and so is the λ of the table
    // at the end.
    const double q0 = *t.parameters.inverseLambdaU;
    const SampleRootStart start = sampleRootStart(e, q0);
    // Rounded up so that the last, shorter block is not lost: B = 1200 gives three blocks, 1..500,
    // 501..1000 and 1001..1200.
    const int blocks = (B + kBlock - 1) / kBlock;
    runTasks(std::max(1, std::min(threads, blocks)), static_cast<std::size_t>(blocks), [&](std::size_t block) {
        SampleWork w;
        w.start = &start;
        std::vector<int> sample(static_cast<std::size_t>(n) + 1);
        const int first = static_cast<int>(block) * kBlock + 1;
        const int last = std::min(B, first + kBlock - 1);
        for (int d = first; d <= last; ++d) {
            // runTasks lets the other tasks go on after one throws, so this flag is what makes the
            // remaining blocks return at their next sample.
            if ((cancel && cancel->load(std::memory_order_relaxed)) || failed.load(std::memory_order_relaxed))
                return;
            LifeTableParameters p;
            for (int attempt = 0;; ++attempt) {
                if (attempt == kMaxSampleAttempts) {
                    failed = true;
                    throw ProgramEnds(kLifeTableTitle, "Bootstrap no. " + plainForm(d) + ": " + plainForm(attempt) +
                                                           " samples drawn in turn held no egg. The bootstrap of the "
                                                           "life table needs more reproductive females.");
                }
                // Only the seed changes between attempts, never the sample number d, so drawing
                // one sample again does not shift the draws of the others. Attempt 0 uses the seed
                // itself, and the unsigned sum may wrap around without harm.
                Bootstrap(seed + static_cast<std::uint64_t>(attempt) * kAttemptStep, d, n, n, sample.data());
                p = sampleParameters(e, sample.data() + 1, n, w, q0);
                if (p.r)
                    break;
                redrawn.fetch_add(1, std::memory_order_relaxed);
            }
            // The row is written only after the accepted attempt, so rejected draws leave no trace
            // but the count. Serial numbers are kept in 16 bits, which hold values up to 65535.
            std::uint16_t* row = f.FileSample.data() + static_cast<std::size_t>(d - 1) * static_cast<std::size_t>(n);
            for (int k = 1; k <= n; ++k)
                row[k - 1] = static_cast<std::uint16_t>(sample[static_cast<std::size_t>(k)]);
            const auto b = static_cast<std::size_t>(d);
            f.BootR0[b] = p.R0;
            f.BootLambda[b] = *p.lambda;
            out.r[b] = *p.r;
            out.T[b] = orNone(p.T);
            out.GRR[b] = p.GRR;
        }
    });
    // A cancelled run may have left rows unfilled, so the whole result is dropped, even when the
    // flag was set after the last sample.
    if (cancel && cancel->load())
        return std::nullopt;
    out.redrawn = redrawn.load();
    const BootStat R0 = bootStatistic(B, [&f](int b) { return f.BootR0[static_cast<std::size_t>(b)]; });
    const BootStat lambda = bootStatistic(B, [&f](int b) { return f.BootLambda[static_cast<std::size_t>(b)]; });
    f.R0Mean = R0.Mean;
    f.R0Variance = R0.Variance;
    f.R0SE = R0.SE;
    f.LambdaMean = lambda.Mean;
    f.LambdaVariance = lambda.Variance;
    f.LambdaSE = lambda.SE;
    f.R0Original = t.parameters.R0;
    f.LambdaOriginal = *t.parameters.lambda;
    return out;
}

// An id outside the four listed cases gives the values of r.
const std::vector<double>& samplesOf(const LifeTableSamples& s, LifeTableParameter id)
{
    switch (id) {
    case LifeTableParameter::lambda: return s.file.BootLambda;
    case LifeTableParameter::R0: return s.file.BootR0;
    case LifeTableParameter::T: return s.T;
    case LifeTableParameter::GRR: return s.GRR;
    default: return s.r;
    }
}

// Pairs ids with vectors as samplesOf does, so both calls with one id speak of the same parameter;
// the cells here start at 0, without an unused one.
const std::vector<double>& jackknifeOf(const LifeTableJackknife& j, LifeTableParameter id)
{
    switch (id) {
    case LifeTableParameter::lambda: return j.lambda;
    case LifeTableParameter::R0: return j.R0;
    case LifeTableParameter::T: return j.T;
    case LifeTableParameter::GRR: return j.GRR;
    default: return j.r;
    }
}

namespace {

std::string quoted(const std::string& t) { return quotedItem(t); }

std::string file11Head(const BootFile11& f, const std::string& dateText)
{
    return quoted("Life table bootstrap of Kolmar") + "," + quoted(dateText) + "\r\n" + quoted(f.mode) + "\r\n" +
           quoted("Number of bootstrap samples") + "," + plainForm(f.B) + "\r\n" + quoted("Sample size") + "," +
           plainForm(f.n) + "\r\n";
}

// Samples from..to: the record "Bootstrap no." & b, the serial numbers, R0 and λ.
void appendFile11Samples(std::string& out, const BootFile11& f, int from, int to)
{
    // The record is formatted from an int array filled from cell 1, the layout Bootstrap writes,
    // so each 16-bit row is widened into it first.
    std::vector<int> sample(static_cast<std::size_t>(f.n) + 1);
    for (int b = from; b <= to; ++b) {
        const std::uint16_t* row = f.sample(b);
        for (int k = 1; k <= f.n; ++k)
            sample[static_cast<std::size_t>(k)] = row[k - 1];
        appendSampleRecord(out, b, sample.data(), f.n);
        out += quoted("R0") + "," + exactNumber(f.BootR0[static_cast<std::size_t>(b)]) + "\r\n";
        out += quoted("Lambda") + "," + exactNumber(f.BootLambda[static_cast<std::size_t>(b)]) + "\r\n";
    }
}

std::string file11Tail(const BootFile11& f)
{
    const std::pair<const char*, double> closing[] = {
        {"R0 mean", f.R0Mean},         {"R0 variance", f.R0Variance},   {"R0 SE", f.R0SE},
        {"R0 original", f.R0Original}, {"Lambda mean", f.LambdaMean},   {"Lambda variance", f.LambdaVariance},
        {"Lambda SE", f.LambdaSE},     {"Lambda original", f.LambdaOriginal},
    };
    std::string out;
    for (const auto& [label, v] : closing)
        out += quoted(label) + "," + exactNumber(v) + "\r\n";
    return out;
}

} // namespace

std::string lifeTableFile11(const BootFile11& f, const std::string& dateText)
{
    std::string out = file11Head(f, dateText);
    appendFile11Samples(out, f, 1, f.B);
    return out + file11Tail(f);
}

void writeLifeTableFile11(const std::string& path, const BootFile11& f, const std::string& dateText)
{
    OutputFile file;
    file.open(path);
    file.write(file11Head(f, dateText));
    std::string block;
    // Joining 1000 samples at a time bounds the text held in memory: B = 2500 is written as
    // 1..1000, 1001..2000 and 2001..2500.
    for (int from = 1; from <= f.B; from += 1000) {
        block.clear();
        appendFile11Samples(block, f, from, std::min(f.B, from + 999));
        file.write(block);
    }
    file.write(file11Tail(f));
    file.finish();
}

std::string lifeTableFile11Head(const BootFile11& f, const std::string& dateText) { return file11Head(f, dateText); }

void appendLifeTableFile11Samples(std::string& out, const BootFile11& f, int from, int to)
{
    appendFile11Samples(out, f, from, to);
}

std::string lifeTableFile11Tail(const BootFile11& f) { return file11Tail(f); }

LifeTableJackknife lifeTableJackknife(const EggSchedule& e, double q)
{
    const int n = e.size;
    LifeTableJackknife j;
    for (auto* v : {&j.r, &j.lambda, &j.R0, &j.T, &j.GRR})
        v->assign(static_cast<std::size_t>(n), kNoValue);
    SampleWork w;
    std::vector<int> sample;
    for (int i = 1; i <= n; ++i) {
        // With n = 4 and i = 2 the sample is 1, 3, 4: each remaining individual appears once, so
        // nothing is random here.
        sample.clear();
        for (int a = 1; a <= n; ++a)
            if (a != i)
                sample.push_back(a);
        const LifeTableParameters p = sampleParameters(e, sample.data(), n - 1, w, q);
        const auto c = static_cast<std::size_t>(i - 1);
        // For a cohort of one the remaining sample is empty. R0 and GRR are plain numbers that
        // cannot say "none" themselves, so they are masked here, while r, λ and T are optional.
        j.R0[c] = n > 1 ? p.R0 : kNoValue;
        j.GRR[c] = n > 1 ? p.GRR : kNoValue;
        j.r[c] = orNone(p.r);
        j.lambda[c] = orNone(p.lambda);
        j.T[c] = orNone(p.T);
    }
    return j;
}

} // namespace kolmar
