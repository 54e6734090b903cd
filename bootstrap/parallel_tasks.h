// SPDX-License-Identifier: GPL-3.0-or-later
// Tasks 0..count-1 shared out among threads: each thread takes the next task
// not yet taken until none is left, so every task runs once.
//   runTasks         the calling thread works too; a task that throws does
//                    not stop the others
//   runWatchedTasks  the calling thread only watches (the progress, a cancel
//                    flag) while worker threads work; a task that throws, or
//                    answers false, stops the taking of tasks; with one
//                    thread the calling thread works and watches after each
//                    task, and no thread is started (the page's core has none)
// In both, the first exception is thrown again on the calling thread once
// all threads are done.
#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <exception>
#include <mutex>
#include <thread>
#include <vector>

namespace kolmar {

// A thread for work: a thread started while the other cores are still busy
// (or were a moment ago) is put beside the thread that starts it, and the
// system may leave the two sharing one core for tens of milliseconds while
// another idles. Sleeping a moment before the work lets the thread's waking
// put it on an idle core. (Windows sleeps at least a timer tick: no pause.)
template <class Work>
std::thread startWorker(Work&& work)
{
    return std::thread([work = std::forward<Work>(work)]() mutable {
#if !defined(_WIN32)
        std::this_thread::sleep_for(std::chrono::microseconds(1));
#endif
        work();
    });
}

template <class Task>
void runTasks(int threads, std::size_t count, const Task& task)
{
    std::atomic<std::size_t> next{0};
    std::mutex mutex;
    std::exception_ptr failure;
    auto work = [&] {
        for (std::size_t k; (k = next.fetch_add(1)) < count;) {
            try {
                task(k);
            } catch (...) {
                std::lock_guard<std::mutex> lock(mutex);
                if (!failure)
                    failure = std::current_exception();
            }
        }
    };
    std::vector<std::thread> others;
    for (int t = 1; t < threads; ++t)
        others.push_back(startWorker(work));
    work();
    for (std::thread& t : others)
        t.join();
    if (failure)
        std::rethrow_exception(failure);
}

// The worker threads take tasks while stop is not set, each with its own
// state (made by makeState() on the worker): task(state, k, wake) does task
// k and answers false to stop the taking of tasks; wake() wakes the calling
// thread at once. The calling thread calls watch() whenever woken
// and at least every period, until it answers false or every worker is
// done; a task that throws sets stop. An exception of watch sets stop too
// and is thrown again once the workers are done.
template <class MakeState, class Task, class Watch>
void runWatchedTasks(int threads, std::size_t count, std::atomic<bool>& stop, const MakeState& makeState,
                     const Task& task, const Watch& watch, std::chrono::milliseconds period)
{
    if (threads <= 1) {
        auto state = makeState();
        const auto wake = [] {};
        try {
            for (std::size_t k = 0; k < count && !stop.load(std::memory_order_relaxed); ++k)
                if (!task(state, k, wake) || !watch())
                    break;
        } catch (...) {
            stop = true;
            throw;
        }
        watch();
        return;
    }
    std::atomic<std::size_t> next{0};
    std::atomic<int> working{threads};
    std::mutex mutex;
    std::condition_variable woken;
    bool wakeUp = false;
    std::exception_ptr failure;
    // Under the mutex, so that the calling thread, between its watch and
    // its wait, does not miss it.
    auto wake = [&] {
        {
            std::lock_guard<std::mutex> lock(mutex);
            wakeUp = true;
        }
        woken.notify_one();
    };
    auto work = [&] {
        try {
            auto state = makeState();
            for (std::size_t k; !stop.load(std::memory_order_relaxed) && (k = next.fetch_add(1)) < count;)
                if (!task(state, k, wake))
                    break;
        } catch (...) {
            std::lock_guard<std::mutex> lock(mutex);
            if (!failure)
                failure = std::current_exception();
            stop = true;
        }
        working.fetch_sub(1);
        wake();
    };
    std::vector<std::thread> workers;
    workers.reserve(static_cast<std::size_t>(threads));
    for (int t = 0; t < threads; ++t)
        workers.push_back(startWorker(work));
    try {
        while (watch() && working.load() > 0) {
            std::unique_lock<std::mutex> lock(mutex);
            woken.wait_for(lock, period, [&] { return wakeUp; });
            wakeUp = false;
        }
    } catch (...) {
        stop = true;
        for (std::thread& t : workers)
            t.join();
        throw;
    }
    for (std::thread& t : workers)
        t.join();
    if (failure)
        std::rethrow_exception(failure);
}

} // namespace kolmar
