/*
 * Threads take jobs from one deque guarded by one mutex; TrySubmit adds a job and wakes one
 * thread, and the destructor sets stopping_ and joins.
 */
#include "server/WorkerPool.h"

#include <utility>

namespace numchart {

WorkerPool::WorkerPool(int threads, std::size_t maxWaiting) : maxWaiting_(maxWaiting) {
  for (int i = 0; i < threads; ++i) threads_.emplace_back([this] { Work(); });
}

WorkerPool::~WorkerPool() {
  {
    const std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_all();
  for (std::thread& thread : threads_) thread.join();
}

bool WorkerPool::TrySubmit(Job job) {
  {
    const std::lock_guard lock(mutex_);
    if (waiting_.size() >= maxWaiting_) return false;
    waiting_.push_back(std::move(job));
  }
  wake_.notify_one();
  return true;
}

void WorkerPool::Work() {
  for (;;) {
    Job job;
    {
      std::unique_lock lock(mutex_);
      wake_.wait(lock, [this] { return stopping_ || !waiting_.empty(); });
      // A thread returns only once the deque is empty, so jobs still waiting at stop are run
      // first.
      if (waiting_.empty()) return;
      job = std::move(waiting_.front());
      waiting_.pop_front();
    }
    // Runs without the lock, so other threads and TrySubmit go on meanwhile.
    job();
  }
}

}  // namespace numchart
