// SPDX-License-Identifier: GPL-3.0-or-later
#include "bootstrap/boot_engine.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <exception>
#include <mutex>
#include <thread>

#include "bootstrap/parallel_tasks.h"
#include "bootstrap/sampling.h"

namespace kolmar {

namespace {

// A multiple of four blocks makes 1000, so with one thread the progress falls exactly on the
// thousands.
constexpr int kBlock = 250; // replicates handed to a worker at a time

using Clock = std::chrono::steady_clock;

double secondsSince(Clock::time_point start)
{
    return std::chrono::duration<double>(Clock::now() - start).count();
}

} // namespace

int workerThreads(int setting)
{
    if (setting > 0)
        return setting;
    // hardware_concurrency may return 0 when the count is unknown; one thread then does the work.
    const unsigned cores = std::thread::hardware_concurrency();
    return cores > 0 ? static_cast<int>(cores) : 1;
}

EngineResult runReplicates(const ReplicateContext& ctx, const SampleSource& source, BootReplicates& out,
                           const EngineSettings& settings)
{
    const int B = out.B;
    const int blocks = (B + kBlock - 1) / kBlock;
    const bool own = source.file == nullptr;
    const bool withRecord = settings.sampleRecord && (own || settings.blockText);
    EngineResult result;
    // The sample record of each block, handed on in order once its block is ready.
    std::vector<std::string> records(withRecord ? static_cast<std::size_t>(blocks) : 0);
    std::vector<std::atomic<bool>> ready(static_cast<std::size_t>(blocks));

    std::atomic<int> done{0};
    std::atomic<bool> stop{false};
    std::mutex mutex;
    auto cancelled = [&] {
        return stop.load(std::memory_order_relaxed) ||
               (settings.cancel != nullptr && settings.cancel->load(std::memory_order_relaxed));
    };

    // The strings of the records handed on, kept for the next blocks: a block's
    // record of some hundred kilobytes is formatted into memory already in
    // use rather than into memory mapped afresh and given back to the system
    // (which, with threads running on other cores, stalls them all).
    std::vector<std::string> spare;
    auto recordString = [&] {
        std::lock_guard<std::mutex> lock(mutex);
        if (spare.empty())
            return std::string();
        std::string s = std::move(spare.back());
        spare.pop_back();
        return s;
    };

    // Replicates of one block; false when the run was cancelled meanwhile.
    // due: whether the progress is to be reported now.
    auto computeBlock = [&](ReplicateWork& w, int block, bool& due) {
        const int first = block * kBlock + 1;
        const int last = std::min(B, first + kBlock - 1);
        std::string* record = withRecord ? &records[static_cast<std::size_t>(block)] : nullptr;
        if (record) {
            *record = recordString();
            record->clear();
            record->reserve(static_cast<std::size_t>(last - first + 1) * (26 + 5 * ctx.n + ctx.n / 10 + 2));
        }
        for (int d = first; d <= last; ++d) {
            if (cancelled())
                return false;
            double lambda = 0;
            if (own) {
                Bootstrap(source.seed, d, source.poolSize, ctx.n, w.sample());
                if (record)
                    appendSampleRecord(*record, d, w.sample(), ctx.n);
            } else {
                BootstrapSameAsLifeTable(*source.file, d, w.sample());
                lambda = source.file->BootLambda[static_cast<std::size_t>(d)];
                out.BootR0[static_cast<std::size_t>(d)] = source.file->BootR0[static_cast<std::size_t>(d)];
                out.BootLambda[static_cast<std::size_t>(d)] = lambda;
            }
            w.compute(d, lambda, out);
        }
        if (record && !own)
            settings.blockText(*record, first, last);
        ready[static_cast<std::size_t>(block)].store(true, std::memory_order_release);
        const int count = last - first + 1;
        const int now = done.fetch_add(count) + count;
        due = now / 1000 != (now - count) / 1000 || now == B;
        return true;
    };

    // The record of the blocks ready, in order, by whichever thread finds the
    // next one ready and no other handing on; a thread that finds another
    // handing on leaves its block to it, which looks again once it is done.
    std::mutex handing;
    std::atomic<int> handedOn{0};
    auto handOn = [&] {
        if (!withRecord)
            return;
        auto isReady = [&](int block) { return ready[static_cast<std::size_t>(block)].load(std::memory_order_acquire); };
        for (;;) {
            std::unique_lock<std::mutex> turn(handing, std::try_to_lock);
            if (!turn.owns_lock())
                return;
            for (int next = handedOn.load(); next < blocks && isReady(next); handedOn.store(++next)) {
                std::string& record = records[static_cast<std::size_t>(next)];
                settings.sampleRecord(record);
                std::lock_guard<std::mutex> lock(mutex);
                spare.push_back(std::move(record));
            }
            turn.unlock();
            const int next = handedOn.load();
            if (next >= blocks || !isReady(next))
                return;
        }
    };
    const Clock::time_point start = Clock::now();
    int reportedThousands = 0;
    auto report = [&](int d) {
        if (!settings.progress || !(d / 1000 > reportedThousands || d == B))
            return;
        reportedThousands = d / 1000;
        const double elapsed = secondsSince(start);
        BootstrapProgress p;
        p.done = d;
        p.total = B;
        p.elapsedSeconds = elapsed;
        p.secondsLeft = d > 0 ? elapsed * (B - d) / d : 0;
        settings.progress(p);
    };

    const int threads = std::max(1, std::min(workerThreads(settings.threads), blocks));
    if (threads == 1) {
        // One thread: the calling thread computes, no thread is started.
        ReplicateWork w(ctx);
        bool due = false;
        for (int block = 0; block < blocks; ++block) {
            if (!computeBlock(w, block, due))
                break;
            handOn();
            report(done.load());
        }
    } else {
        // The workers compute the blocks; the calling thread reports the
        // progress and watches the cancel flag.
        runWatchedTasks(
            threads, static_cast<std::size_t>(blocks), stop, [&] { return ReplicateWork(ctx); },
            [&](ReplicateWork& w, std::size_t block, const auto& wake) {
                bool due = false;
                if (!computeBlock(w, static_cast<int>(block), due))
                    return false;
                handOn();
                if (due)
                    wake();
                return true;
            },
            [&] {
                const int d = done.load();
                report(d);
                return d < B && !cancelled();
            },
            std::chrono::milliseconds(50));
        if (!cancelled())
            handOn();
    }
    result.seconds = secondsSince(start);
    result.completed = done.load() == B && !cancelled();
    return result;
}

} // namespace kolmar
