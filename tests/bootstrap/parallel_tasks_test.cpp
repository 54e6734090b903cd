// SPDX-License-Identifier: GPL-3.0-or-later
// The tasks shared out among threads: each task once, the first exception
// thrown again, and the watched form stopping when a task fails, a task
// answers false or the watch does.
#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <thread>
#include <vector>

#include "bootstrap/parallel_tasks.h"

namespace kolmar {
namespace {

using std::chrono::milliseconds;

TEST(ParallelTasks, EveryTaskRunsOnceWhateverTheThreads)
{
    for (const int threads : {1, 2, 5}) {
        std::vector<std::atomic<int>> runs(1000);
        runTasks(threads, runs.size(), [&](std::size_t k) { ++runs[k]; });
        for (std::size_t k = 0; k < runs.size(); ++k)
            ASSERT_EQ(runs[k].load(), 1) << threads << " threads, task " << k;

        std::vector<std::atomic<int>> watched(1000);
        std::atomic<bool> stop{false};
        std::atomic<int> states{0};
        runWatchedTasks(
            threads, watched.size(), stop, [&] { return ++states; },
            [&](int, std::size_t k, const auto&) {
                ++watched[k];
                return true;
            },
            [] { return true; }, milliseconds(1));
        for (std::size_t k = 0; k < watched.size(); ++k)
            ASSERT_EQ(watched[k].load(), 1) << threads << " threads, watched task " << k;
        EXPECT_EQ(states.load(), threads); // one state per worker
        EXPECT_FALSE(stop.load());
    }
}

TEST(ParallelTasks, OneWatchedThreadIsTheCallingThread)
{
    // No thread is started: the page's core has none to start.
    const std::thread::id caller = std::this_thread::get_id();
    std::atomic<bool> stop{false};
    int watches = 0, elsewhere = 0;
    runWatchedTasks(
        1, 20, stop, [] { return 0; },
        [&](int, std::size_t, const auto&) {
            elsewhere += std::this_thread::get_id() != caller;
            return true;
        },
        [&] {
            ++watches;
            return true;
        },
        milliseconds(1));
    EXPECT_EQ(elsewhere, 0);
    EXPECT_GE(watches, 20); // the progress after every task
}

TEST(ParallelTasks, AFailingTaskIsThrownAgainAndStopsTheWatchedTasks)
{
    EXPECT_THROW(runTasks(3, 100, [](std::size_t k) {
                     if (k == 17)
                         throw std::runtime_error("task 17");
                 }),
                 std::runtime_error);

    std::atomic<bool> stop{false};
    std::atomic<int> taken{0};
    EXPECT_THROW(runWatchedTasks(
                     2, 100000, stop, [] { return 0; },
                     [&](int, std::size_t k, const auto&) {
                         ++taken;
                         if (k == 10)
                             throw std::runtime_error("task 10");
                         return true;
                     },
                     [] { return true; }, milliseconds(1)),
                 std::runtime_error);
    EXPECT_TRUE(stop.load());
    EXPECT_LT(taken.load(), 100000);
}

TEST(ParallelTasks, WatchedTasksEndWhenATaskOrTheWatchSaysSo)
{
    std::atomic<bool> stop{false};
    std::atomic<int> taken{0};
    // A task that answers false ends its worker; the others go on.
    runWatchedTasks(
        1, 50, stop, [] { return 0; },
        [&](int, std::size_t k, const auto&) {
            ++taken;
            return k < 9;
        },
        [] { return true; }, milliseconds(1));
    EXPECT_EQ(taken.load(), 10);

    // The watch that answers false stops waiting; with stop set, no task is taken any more.
    std::atomic<int> watched{0};
    taken = 0;
    runWatchedTasks(
        2, 1000000, stop, [] { return 0; },
        [&](int, std::size_t, const auto& wake) {
            ++taken;
            wake();
            return true;
        },
        [&] {
            if (++watched == 3)
                stop = true;
            return watched < 3;
        },
        milliseconds(1));
    EXPECT_EQ(watched.load(), 3);
    EXPECT_LT(taken.load(), 1000000);
}

} // namespace
} // namespace kolmar
