/*
 * Worker threads claim row indices from an atomic counter and write each outcome into that row's
 * own slot, so results keep row order. They count finished rows under a mutex and signal a
 * condition variable. The calling thread waits on it, reporting progress at least every 100 ms
 * until every row is done.
 */
#include "cli/BatchPool.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <mutex>
#include <thread>

namespace numchart {
namespace {

constexpr auto kProgressInterval = std::chrono::milliseconds(100);

class RowQueue {
 public:
  RowQueue(const std::vector<BatchRow>& rows, const RowJob& job)
      : rows_(rows), job_(job), outcomes_(rows.size()) {}

  void Work() {
    // next_++ is an atomic fetch-add, so each index goes to exactly one worker; a claimed index
    // past the end ends that worker.
    for (std::size_t i = next_++; i < rows_.size(); i = next_++) {
      // Each slot is written by one thread only, and outcomes_ was sized up front, so it never
      // reallocates.
      outcomes_[i] = job_(rows_[i]);
      const std::lock_guard lock(mutex_);
      ++done_;
      changed_.notify_one();
    }
  }

  // Waits for every row, reporting as rows finish.
  void WaitReporting(const ProgressReport& progress) {
    std::unique_lock lock(mutex_);
    while (done_ < rows_.size()) {
      // The timeout makes progress appear even without a notification; a spurious wakeup just
      // re-checks the loop.
      changed_.wait_for(lock, kProgressInterval);
      // The callback runs with the lock held, so workers finishing meanwhile wait for it.
      progress(static_cast<int>(done_));
    }
  }

  std::vector<RowOutcome> TakeOutcomes() { return std::move(outcomes_); }

 private:
  const std::vector<BatchRow>& rows_;
  const RowJob& job_;
  std::vector<RowOutcome> outcomes_;
  std::atomic<std::size_t> next_ = 0;
  std::mutex mutex_;
  std::condition_variable changed_;
  std::size_t done_ = 0;
};

}  // namespace

std::vector<RowOutcome> RunRowsInParallel(const std::vector<BatchRow>& rows, int threads,
                                          const RowJob& job, const ProgressReport& progress) {
  RowQueue queue(rows, job);
  // At least one and at most one worker a row; zero rows start no worker, and WaitReporting
  // returns at once.
  const std::size_t workerCount =
      std::min(rows.size(), static_cast<std::size_t>(std::max(threads, 1)));
  {
    std::vector<std::jthread> workers;
    for (std::size_t i = 0; i < workerCount; ++i) workers.emplace_back([&] { queue.Work(); });
    // The jthreads join at the end of this block, so every outcome is written before TakeOutcomes.
    queue.WaitReporting(progress);
  }
  // A final report of the full count after joining, sent even for an empty batch.
  progress(static_cast<int>(rows.size()));
  return queue.TakeOutcomes();
}

}  // namespace numchart
