// SPDX-License-Identifier: GPL-3.0-or-later
// The commands "run" (with options.shares: the rows of every share, computed
// elsewhere) and "replicateShare" (options.share = {k, count}: the rows of
// share k only, with its parts of the files); see kolmar_wasm_shares.h. A
// share's rows travel as the bytes of its doubles, replicate by replicate in
// the order of eachValue, so that every bit (NaN included) arrives as
// computed; its parts of the files as their bytes, with the files' names.
#include "wasm/kolmar_wasm_shares.h"

#include <algorithm>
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

// Rows cross between JavaScript and the core a few thousand at a time, so
// that the core's memory never grows by a copy of a whole share's rows.
constexpr int kRowsAtOnce = 4096;

// What a share hands back: its replicates' rows and its parts of the files,
// [{name, pieces}] in the order first written, each piece copied out of the
// core's memory as soon as it is made (the core's memory does not grow by
// the parts' size).
struct Share {
    int from = 0, to = 0;
    val rows = val::null(); // a Uint8Array of JavaScript's memory
    double seconds = 0;
    val parts = val::array();
    std::vector<std::string> paths;

    void put(const std::string& path, std::string_view bytes)
    {
        const auto at = std::find(paths.rbegin(), paths.rend(), path);
        int k = static_cast<int>(paths.rend() - at) - 1;
        if (k < 0) {
            const std::size_t slash = path.find_last_of('/');
            val part = val::object();
            part.set("name", slash == std::string::npos ? path : path.substr(slash + 1));
            part.set("pieces", val::array());
            parts.call<void>("push", part);
            paths.push_back(path);
            k = static_cast<int>(paths.size()) - 1;
        }
        parts[k]["pieces"].call<void>("push", copied(bytes.data(), bytes.size()));
    }
};

// {from, to, rows, seconds} of share.
val rowsOf(const Share& share)
{
    val s = val::object();
    s.set("from", share.from);
    s.set("to", share.to);
    s.set("rows", share.rows);
    s.set("seconds", share.seconds);
    return s;
}

// Computes share k of count into share, handing its rows to rowsReady when
// that is a function (so that the session's run can start on them while this
// one writes its parts of the files); the run goes on to write those parts.
ReplicateHook computeShare(int k, int count, Share& share, const val& rowsReady)
{
    return [k, count, &share, rowsReady](const ReplicateContext& ctx, const SampleSource& source, BootReplicates& out,
                              const EngineSettings& settings) {
        const auto start = std::chrono::steady_clock::now();
        const int B = out.B;
        share.from = ColumnShare::shareStart(B, k, count);
        share.to = ColumnShare::shareStart(B, k + 1, count);
        const bool own = source.file == nullptr;
        const bool record = own && settings.sampleRecord;
        std::string block;
        ReplicateWork w(ctx);
        for (int d = share.from; d < share.to; ++d) {
            if (settings.cancel && settings.cancel->load())
                return EngineResult{};
            double lambda = 0;
            if (own) {
                Bootstrap(source.seed, d, source.poolSize, ctx.n, w.sample());
                if (record) {
                    appendSampleRecord(block, d, w.sample(), ctx.n);
                    if (block.size() >= (1u << 20) || d + 1 == share.to) {
                        settings.sampleRecord(block);
                        block.clear();
                    }
                }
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
        // The rows go out kRowsAtOnce at a time.
        const std::size_t rowBytes = sizeof(double) * static_cast<std::size_t>(valuesPerRow(out));
        share.rows = val::global("Uint8Array").new_(rowBytes * static_cast<std::size_t>(share.to - share.from));
        std::vector<double> rows;
        for (int a = share.from; a < share.to; a += kRowsAtOnce) {
            rows.clear();
            for (int d = a; d < std::min(share.to, a + kRowsAtOnce); ++d)
                eachValue(out, d, [&rows](double& v) { rows.push_back(v); });
            share.rows.call<void>("set",
                                  val(emscripten::typed_memory_view(rows.size() * sizeof(double),
                                                                    reinterpret_cast<const std::uint8_t*>(rows.data()))),
                                  rowBytes * static_cast<std::size_t>(a - share.from));
        }
        share.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        if (rowsReady.typeOf().as<std::string>() == "function") {
            rowsReady(rowsOf(share)); // which may hand their buffer on
            share.rows = val::global("Uint8Array").new_(0);
        }
        EngineResult result;
        result.completed = true;
        result.seconds = share.seconds;
        return result;
    };
}

// Takes the rows of the shares given (in replicate order, covering 1..B),
// each share's rows set to null once taken; computes the replicates itself
// when the shares do not fit the run.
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
            val s = shares[k];
            const int from = s["from"].as<int>(), to = s["to"].as<int>();
            // kRowsAtOnce rows at a time.
            const std::size_t rowBytes = sizeof(double) * static_cast<std::size_t>(perRow);
            for (int a = from; a < to; a += kRowsAtOnce) {
                const int b = std::min(to, a + kRowsAtOnce);
                const std::string bytes =
                    bytesFrom(s["rows"].call<val>("subarray", rowBytes * static_cast<std::size_t>(a - from),
                                                  rowBytes * static_cast<std::size_t>(b - from)));
                const auto* v = reinterpret_cast<const double*>(bytes.data());
                for (int d = a; d < b; ++d)
                    eachValue(out, d, [&v](double& cell) { cell = *v++; });
            }
            result.seconds = std::max(result.seconds, s["seconds"].as<double>());
            s.set("rows", val::null()); // taken: JavaScript may let go of them while the run goes on
        }
        if (settings.progress)
            settings.progress(BootstrapProgress{out.B, out.B, result.seconds, 0});
        result.completed = true;
        return result;
    };
}

val run(val o, val progress)
{
    const val shares = o["shares"];
    if (shares.isUndefined() || shares.isNull())
        return runWith(o, progress, ReplicateHook());
    ColumnShare none;
    none.empty = true;
    return runWith(o, progress, takeShares(shares), none);
}

// Share options.share.k of options.share.count of the bootstrap of run(options):
// {ok, from, to, rows, seconds, parts: [{name, pieces}]} (rows handed to
// options.rowsReady instead when that is given, as soon as they are
// computed); the run's result when it ends before the replicates or fails
// after them.
val replicateShare(val o, val progress)
{
    Share share;
    ColumnShare part;
    part.k = o["share"]["k"].as<int>();
    part.count = o["share"]["count"].as<int>();
    part.put = [&share](const std::string& path, std::string_view bytes) { share.put(path, bytes); };
    val r = runWith(o, progress, computeShare(part.k, part.count, share, o["rowsReady"]), part);
    if (share.to == 0 || !r["ok"].isTrue())
        return r;
    val s = rowsOf(share);
    s.set("ok", true);
    s.set("parts", share.parts);
    return s;
}

} // namespace

} // namespace kolmar::wasm

EMSCRIPTEN_BINDINGS(kolmar_shares)
{
    emscripten::function("run", &kolmar::wasm::run);
    emscripten::function("replicateShare", &kolmar::wasm::replicateShare);
}
