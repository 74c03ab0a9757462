#pragma once

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <unordered_map>

namespace numchart {

// Cuts connections whose request does not arrive in time. The HTTP library's own timeout
// counts idle time only, so a sender that dribbles one byte at a time would hold its
// connection for hours; here a request's headers and body must come whole within the
// limit of its start (for a kept-alive connection: of the end of the previous answer).
// A late connection is shut down, never closed, here: the library sees the end of the
// stream and closes it itself. Connections are keys only; every call may come from any
// thread.
class RequestDeadline {
 public:
  using Clock = std::chrono::steady_clock;

  explicit RequestDeadline(Clock::duration limit);
  ~RequestDeadline();
  RequestDeadline(const RequestDeadline&) = delete;
  RequestDeadline& operator=(const RequestDeadline&) = delete;

  void Opened(const void* connection, int socket);  // a request begins to arrive
  void Received(const void* connection);            // the whole request is in
  void Answered(const void* connection);            // waiting for the next request
  void Closed(const void* connection);              // before the library closes the socket

 private:
  struct Watched {
    int socket;
    Clock::time_point deadline;
    bool receiving;
  };
  void Watch();

  Clock::duration limit_;
  std::mutex mutex_;
  std::condition_variable stop_;
  bool stopping_ = false;
  std::unordered_map<const void*, Watched> connections_;
  std::thread watcher_;
};

}  // namespace numchart
