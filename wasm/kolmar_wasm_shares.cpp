// SPDX-License-Identifier: GPL-3.0-or-later
// The commands "run" (with options.shares: the rows of every share, computed
// elsewhere) and "replicateShare" (options.share = {k, count}: the rows of
// share k only); see kolmar_wasm_shares.h. A share's rows travel as the
// bytes of its doubles, replicate by replicate in the order of eachValue,
// so that every bit (NaN included) arrives as computed; the sample record
// of own samples is drawn again by the session's instance.
#include "wasm/kolmar_wasm_shares.h"

#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

#include <emscripten/bind.h>


using emscripten::val;

namespace kolmar::wasm {

namespace {

// Every value of replicate b's row, in one fixed order; count: the number
// of pre-adult individuals, passed as a double.
template <class Visit>
void eachValue(BootReplicates& r, int b, Visit&& visit)
{
    const int m = r.m;
    for (int j = 1; j <= m; ++j)
        visit(r.BootDurMean(b, j));
    for (int j = 2; j <= m; ++j)
        visit(r.BootCumDurMean(b, j));
    for (ReplicateColumns* g : {&r.BootConsMean, &r.BootEntConsMean, &r.BootStageDaily})
        for (int p = 1; p <= m + 3; ++p)
            visit((*g)(b, p));
    for (int j = 1; j <= m + 1; ++j)
        visit(r.BootZj(b, j));
    for (int c = 0; c < r.types * m; ++c)
        visit(r.BootTypeConsMean(b, c));
    const auto i = static_cast<std::size_t>(b);
    for (std::vector<double>* v : {&r.BootZPreadult, &r.BootZAdult, &r.BootPreadultCons, &r.BootC0, &r.BootSumN,
                                   &r.BootPsi, &r.BootOmega, &r.BootR0, &r.BootLambda, &r.BootQp})
        visit((*v)[i]);
    double count = r.BootPreadultCount[i];
    visit(count);
    r.BootPreadultCount[i] = static_cast<int>(count);
}

int valuesPerRow(BootReplicates& r)
{
    int n = 0;
    eachValue(r, 0, [&n](double&) { ++n; });
    return n;
}

// A copy in JavaScript's memory of bytes of the core's memory.
val copied(const void* data, std::size_t size)
{
    return val(emscripten::typed_memory_view(size, static_cast<const std::uint8_t*>(data))).call<val>("slice");
}

// A JavaScript Uint8Array copied into bytes of the core's memory.
std::string bytesFrom(const val& array)
{
    std::string out(array["length"].as<std::size_t>(), '\0');
    val(emscripten::typed_memory_view(out.size(), reinterpret_cast<std::uint8_t*>(out.data()))).call<void>("set", array);
    return out;
}

// The first replicate of share k of count among B (share count: B + 1).
int shareStart(int B, int k, int count)
{
    return 1 + static_cast<int>(static_cast<std::int64_t>(B) * k / count);
}

// What a share hands back.
struct Share {
    int from = 0, to = 0;
    std::vector<double> rows;
    double seconds = 0;
};

// Computes share k of count into share and stops the run there (the run
// counts as cancelled: it writes no bootstrap file).
ReplicateHook computeShare(int k, int count, Share& share)
{
    return [k, count, &share](const ReplicateContext& ctx, const SampleSource& source, BootReplicates& out,
                              const EngineSettings& settings) {
        const auto start = std::chrono::steady_clock::now();
        const int B = out.B;
        share.from = shareStart(B, k, count);
        share.to = shareStart(B, k + 1, count);
        const bool own = source.file == nullptr;
        ReplicateWork w(ctx);
        for (int d = share.from; d < share.to; ++d) {
            if (settings.cancel && settings.cancel->load())
                return EngineResult{};
            double lambda = 0;
            if (own) {
                Bootstrap(source.seed, d, source.poolSize, ctx.n, w.sample());
            } else {
                BootstrapSameAsLifeTable(*source.file, d, w.sample());
                lambda = source.file->BootLambda[static_cast<std::size_t>(d)];
                out.BootR0[static_cast<std::size_t>(d)] = source.file->BootR0[static_cast<std::size_t>(d)];
                out.BootLambda[static_cast<std::size_t>(d)] = lambda;
            }
            w.compute(d, lambda, out);
            const int done = d - share.from + 1;
            if (settings.progress && (done % 1000 == 0 || d + 1 == share.to))
                settings.progress(BootstrapProgress{done, share.to - share.from, 0, 0});
        }
        share.rows.reserve(static_cast<std::size_t>(share.to - share.from) * static_cast<std::size_t>(valuesPerRow(out)));
        for (int d = share.from; d < share.to; ++d)
            eachValue(out, d, [&share](double& v) { share.rows.push_back(v); });
        share.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        return EngineResult{};
    };
}

// The sample record of own samples 1..B, drawn again here (drawing takes a
// small part of a replicate's time, and the record is the largest of the
// bootstrap's files: it is not handed from worker to worker).
void writeSampleRecord(const ReplicateContext& ctx, const SampleSource& source, int B,
                       const std::function<void(std::string_view)>& write)
{
    std::vector<int> sample(static_cast<std::size_t>(ctx.n) + 1, 0);
    std::string block;
    for (int d = 1; d <= B; ++d) {
        Bootstrap(source.seed, d, source.poolSize, ctx.n, sample.data());
        appendSampleRecord(block, d, sample.data(), ctx.n);
        if (block.size() >= (1u << 20) || d == B) {
            write(block);
            block.clear();
        }
    }
}

// Takes the rows of the shares given (in replicate order, covering 1..B)
// and writes the sample record of own samples; computes the replicates itself when
// the shares do not fit the run.
ReplicateHook takeShares(const val& shares)
{
    return [shares](const ReplicateContext& ctx, const SampleSource& source, BootReplicates& out,
                    const EngineSettings& settings) {
        const int count = shares["length"].as<int>();
        const int perRow = valuesPerRow(out);
        int next = 1;
        for (int k = 0; k < count; ++k) {
            const val s = shares[k];
            const int rows = s["to"].as<int>() - s["from"].as<int>();
            if (s["from"].as<int>() != next || rows < 0 ||
                s["rows"]["byteLength"].as<std::size_t>() != sizeof(double) * static_cast<std::size_t>(rows) * perRow)
                return runReplicates(ctx, source, out, settings);
            next += rows;
        }
        if (next != out.B + 1)
            return runReplicates(ctx, source, out, settings);
        EngineResult result;
        for (int k = 0; k < count; ++k) {
            const val s = shares[k];
            const int from = s["from"].as<int>(), to = s["to"].as<int>();
            {
                const std::string bytes = bytesFrom(s["rows"]);
                const auto* v = reinterpret_cast<const double*>(bytes.data());
                for (int d = from; d < to; ++d)
                    eachValue(out, d, [&v](double& cell) { cell = *v++; });
            }
            result.seconds = std::max(result.seconds, s["seconds"].as<double>());
        }
        if (source.file == nullptr && settings.sampleRecord)
            writeSampleRecord(ctx, source, out.B, settings.sampleRecord);
        if (settings.progress)
            settings.progress(BootstrapProgress{out.B, out.B, result.seconds, 0});
        result.completed = true;
        return result;
    };
}

val run(val o, val progress)
{
    const val shares = o["shares"];
    return runWith(o, progress, shares.isUndefined() || shares.isNull() ? ReplicateHook() : takeShares(shares));
}

// Share options.share.k of options.share.count of the bootstrap of run(options):
// {ok, from, to, rows, seconds}; ok false with the run's result
// when the run ends before the replicates.
val replicateShare(val o, val progress)
{
    Share share;
    val r = runWith(o, progress, computeShare(o["share"]["k"].as<int>(), o["share"]["count"].as<int>(), share));
    if (share.to == 0)
        return r;
    val s = val::object();
    s.set("ok", true);
    s.set("from", share.from);
    s.set("to", share.to);
    s.set("rows", copied(share.rows.data(), share.rows.size() * sizeof(double)));
    s.set("seconds", share.seconds);
    return s;
}

} // namespace

} // namespace kolmar::wasm

EMSCRIPTEN_BINDINGS(kolmar_shares)
{
    emscripten::function("run", &kolmar::wasm::run);
    emscripten::function("replicateShare", &kolmar::wasm::replicateShare);
}
