#pragma once
// Running independent pieces of a calculation on several threads. Each piece
// is done wholly by one thread and writes only its own results, so the
// numbers are the same whatever the number of threads; an exception thrown by
// a piece stops the handing out and is thrown again on the calling thread
// once every thread has stopped.
#include <algorithm>
#include <atomic>
#include <cstddef>
#include <exception>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace girvane {

// Threads worth starting for `pieces` pieces: one per core, at most one per
// piece, at least one.
inline std::size_t ParallelThreadCount(std::size_t pieces) {
  const std::size_t cores = std::max(1u, std::thread::hardware_concurrency());
  return std::max<std::size_t>(1, std::min(cores, pieces));
}

// Calls work(thread) once for every thread = 0 … threads - 1, thread 0 on the
// calling thread.
template <typename Work>
void RunOnThreads(std::size_t threads, Work&& work) {
  std::mutex failureLock;
  std::exception_ptr failure;
  auto guarded = [&](std::size_t thread) {
    try {
      work(thread);
    } catch (...) {
      const std::lock_guard<std::mutex> lock(failureLock);
      if (!failure) failure = std::current_exception();
    }
  };
  {
    std::vector<std::jthread> helpers;
    helpers.reserve(threads > 0 ? threads - 1 : 0);
    for (std::size_t t = 1; t < threads; ++t) helpers.emplace_back(guarded, t);
    guarded(0);
  }  // joins the helpers
  if (failure) std::rethrow_exception(failure);
}

// Calls work(thread, item) for every item = 0 … count - 1, handing the
// threads runs of `run` neighbouring items; thread is 0 … threads - 1 with
// threads = ParallelThreadCount of the runs, so that the caller can keep
// working storage per thread. The calling thread works too and calls
// finished(item) in item order, as soon as every item up to it is done.
template <typename Work, typename Finished>
void RunItemsInOrder(std::size_t count, std::size_t run, Work&& work, Finished&& finished) {
  run = std::max<std::size_t>(run, 1);
  const std::size_t threads = ParallelThreadCount((count + run - 1) / run);
  std::unique_ptr<std::atomic<bool>[]> done(new std::atomic<bool>[count]);
  for (std::size_t i = 0; i < count; ++i) done[i].store(false, std::memory_order_relaxed);
  std::atomic<std::size_t> next{0};
  std::atomic<bool> stopped{false};
  auto takeRun = [&](std::size_t thread) {
    if (stopped.load(std::memory_order_relaxed)) return false;
    const std::size_t first = next.fetch_add(run, std::memory_order_relaxed);
    if (first >= count) return false;
    for (std::size_t i = first; i < std::min(first + run, count); ++i) {
      work(thread, i);
      done[i].store(true, std::memory_order_release);
    }
    return true;
  };
  std::size_t reported = 0;
  auto report = [&] {
    while (reported < count && done[reported].load(std::memory_order_acquire)) finished(reported++);
  };
  RunOnThreads(threads, [&](std::size_t thread) {
    try {
      while (takeRun(thread)) {
        if (thread == 0) report();
      }
    } catch (...) {
      stopped.store(true, std::memory_order_relaxed);
      throw;
    }
  });
  report();
}

}  // namespace girvane
