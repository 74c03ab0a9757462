#pragma once

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace numchart {

// Worker threads that run jobs in the order they came, with a bounded number of jobs
// waiting: past it a job is turned away at once rather than left to wait without end.
class WorkerPool {
 public:
  using Job = std::function<void()>;

  WorkerPool(int threads, std::size_t maxWaiting);
  ~WorkerPool();  // runs the jobs still waiting, then joins the threads
  WorkerPool(const WorkerPool&) = delete;
  WorkerPool& operator=(const WorkerPool&) = delete;

  // False, and the job not taken, when maxWaiting jobs already wait.
  bool TrySubmit(Job job);

 private:
  void Work();

  std::size_t maxWaiting_;
  std::mutex mutex_;
  std::condition_variable wake_;
  std::deque<Job> waiting_;
  bool stopping_ = false;
  std::vector<std::thread> threads_;
};

}  // namespace numchart
