/*
 * Tests the thread helpers. RunItemsInOrder hands each item to a worker callback together with a
 * thread index, and calls the report callback item by item in ascending order on the calling
 * thread. RunOnThreads runs a function once per thread index, and ParallelThreadCount bounds those
 * indices. An exception thrown on a worker reaches the caller.
 */
#include "analysis/parallel_runs.h"

#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <thread>
#include <vector>

namespace girvane {
namespace {

TEST(RunItemsInOrder, WorksEachItemOnceAndReportsThemInOrder) {
  // Counts of 0, 1 and around 8 cover empty input and runs that fill the items exactly or leave a
  // partial last run.
  for (const std::size_t count : {0u, 1u, 7u, 8u, 9u, 1000u}) {
    for (const std::size_t run : {0u, 1u, 8u, 64u}) {
      // Atomic counters let concurrent workers count exactly; an item worked twice would show 2.
      std::vector<std::atomic<int>> worked(count);
      // The bound is ParallelThreadCount of the number of runs, count / run rounded up with a run
      // of 0 counted as 1; for example, 9 items in runs of 8 give ParallelThreadCount(2).
      const std::size_t threads = ParallelThreadCount((count + std::max<std::size_t>(run, 1) - 1) /
                                                      std::max<std::size_t>(run, 1));
      std::atomic<bool> threadInRange{true};
      std::vector<std::size_t> reported;
      const std::thread::id caller = std::this_thread::get_id();
      bool reportedOnCaller = true;
      RunItemsInOrder(
          count, run,
          [&](std::size_t thread, std::size_t item) {
            if (thread >= threads) threadInRange = false;
            ++worked[item];
          },
          [&](std::size_t item) {
            // Every item up to this one is done when it is reported.
            for (std::size_t i = 0; i <= item; ++i) EXPECT_EQ(worked[i].load(), 1);
            reported.push_back(item);
            if (std::this_thread::get_id() != caller) reportedOnCaller = false;
          });
      for (std::size_t i = 0; i < count; ++i) EXPECT_EQ(worked[i].load(), 1) << count << " " << i;
      ASSERT_EQ(reported.size(), count);
      for (std::size_t i = 0; i < count; ++i) EXPECT_EQ(reported[i], i);
      EXPECT_TRUE(threadInRange);
      EXPECT_TRUE(reportedOnCaller);
    }
  }
}

TEST(RunItemsInOrder, AFailureStopsTheWorkAndReachesTheCaller) {
  std::atomic<int> worked{0};
  std::vector<std::size_t> reported;
  EXPECT_THROW(RunItemsInOrder(
                   10000, 4,
                   [&](std::size_t, std::size_t item) {
                     // With 10000 items in runs of 4, the failure at item 100 comes early, and
                     // EXPECT_THROW needs it rethrown in the caller.
                     if (item == 100) throw std::runtime_error("step 100");
                     ++worked;
                   },
                   [&](std::size_t item) { reported.push_back(item); }),
               std::runtime_error);
  // The report never passes the failed item.
  for (std::size_t item : reported) EXPECT_LT(item, 100u);
}

TEST(RunOnThreads, CallsEveryThreadOnceAndRethrows) {
  std::vector<std::atomic<int>> calls(5);
  RunOnThreads(5, [&](std::size_t t) { ++calls[t]; });
  for (const auto& c : calls) EXPECT_EQ(c.load(), 1);
  EXPECT_THROW(RunOnThreads(3,
                            [](std::size_t t) {
                              if (t == 2) throw std::logic_error("thread 2");
                            }),
               std::logic_error);
  // Even a request for no work yields at least one thread index.
  EXPECT_GE(ParallelThreadCount(0), 1u);
  EXPECT_EQ(ParallelThreadCount(1), 1u);
}

}  // namespace
}  // namespace girvane
