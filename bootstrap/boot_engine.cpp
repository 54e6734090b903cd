#include "bootstrap/boot_engine.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <exception>
#include <functional>
#include <mutex>
#include <thread>

#include "bootstrap/sampling.h"

namespace kolmar {

namespace {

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
    const unsigned cores = std::thread::hardware_concurrency();
    return cores > 0 ? static_cast<int>(cores) : 1;
}

EngineResult runReplicates(const ReplicateContext& ctx, const SampleSource& source, BootReplicates& out,
                           const EngineSettings& settings)
{
    const int B = out.B;
    const int blocks = (B + kBlock - 1) / kBlock;
    const bool own = source.file == nullptr;
    EngineResult result;
    if (own)
        result.sampleRecord.assign(static_cast<std::size_t>(blocks), std::string());

    std::atomic<int> nextBlock{0};
    std::atomic<int> done{0};
    std::atomic<bool> stop{false};
    std::mutex mutex;
    std::condition_variable wake;
    std::exception_ptr failure;
    auto cancelled = [&] {
        return stop.load(std::memory_order_relaxed) ||
               (settings.cancel != nullptr && settings.cancel->load(std::memory_order_relaxed));
    };

    // With one thread the calling thread computes the blocks itself and
    // reports between them: no thread is started.
    std::function<void()> reportBetweenBlocks;
    auto worker = [&] {
        try {
            ReplicateWork w(ctx);
            for (;;) {
                const int block = nextBlock.fetch_add(1);
                if (block >= blocks || cancelled())
                    break;
                const int first = block * kBlock + 1;
                const int last = std::min(B, first + kBlock - 1);
                std::string* record = own ? &result.sampleRecord[static_cast<std::size_t>(block)] : nullptr;
                if (record)
                    record->reserve(static_cast<std::size_t>(last - first + 1) * (26 + 5 * ctx.n + ctx.n / 10 + 2));
                for (int d = first; d <= last; ++d) {
                    if (cancelled())
                        return;
                    double lambda = 0;
                    if (own) {
                        Bootstrap(source.seed, d, source.poolSize, ctx.n, w.sample());
                        appendSampleRecord(*record, d, w.sample(), ctx.n);
                    } else {
                        BootstrapSameAsLifeTable(*source.file, d, w.sample());
                        lambda = source.file->BootLambda[static_cast<std::size_t>(d)];
                        out.BootR0[static_cast<std::size_t>(d)] = source.file->BootR0[static_cast<std::size_t>(d)];
                        out.BootLambda[static_cast<std::size_t>(d)] = lambda;
                    }
                    w.compute(d, lambda, out);
                }
                done.fetch_add(last - first + 1);
                wake.notify_one();
                if (reportBetweenBlocks)
                    reportBetweenBlocks();
            }
        } catch (...) {
            std::lock_guard<std::mutex> lock(mutex);
            if (!failure)
                failure = std::current_exception();
            stop = true;
            wake.notify_one();
        }
    };

    const Clock::time_point start = Clock::now();
    const int threads = std::max(1, std::min(workerThreads(settings.threads), blocks));
    int reportedThousands = 0;
    auto report = [&] {
        const int d = done.load();
        const double elapsed = secondsSince(start);
        if (settings.progress && (d / 1000 > reportedThousands || d == B)) {
            reportedThousands = d / 1000;
            BootstrapProgress p;
            p.done = d;
            p.total = B;
            p.elapsedSeconds = elapsed;
            p.secondsLeft = d > 0 ? elapsed * (B - d) / d : 0;
            settings.progress(p);
        }
        return d;
    };
    if (threads == 1) {
        reportBetweenBlocks = [&] { report(); };
        worker();
    } else {
        std::vector<std::thread> workers;
        workers.reserve(static_cast<std::size_t>(threads));
        for (int t = 0; t < threads; ++t)
            workers.emplace_back(worker);
        for (;;) {
            {
                std::unique_lock<std::mutex> lock(mutex);
                wake.wait_for(lock, std::chrono::milliseconds(50));
            }
            const int d = report();
            if (d >= B || cancelled())
                break;
        }
        for (std::thread& t : workers)
            t.join();
    }
    if (failure)
        std::rethrow_exception(failure);
    result.seconds = secondsSince(start);
    result.completed = done.load() == B && !cancelled();
    if (!result.completed)
        result.sampleRecord.clear();
    return result;
}

} // namespace kolmar
