// SPDX-License-Identifier: GPL-3.0-or-later
// Tasks 0..count-1 shared out among threads: each thread (the calling one
// included) takes the next task not yet taken until none is left, so every
// task runs once. A task that throws does not stop the others; the first
// exception is thrown again on the calling thread once all threads are done.
#pragma once

#include <atomic>
#include <cstddef>
#include <exception>
#include <mutex>
#include <thread>
#include <vector>

namespace kolmar {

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
        others.emplace_back(work);
    work();
    for (std::thread& t : others)
        t.join();
    if (failure)
        std::rethrow_exception(failure);
}

} // namespace kolmar
