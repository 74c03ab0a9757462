/*
 * Keeps one deadline per connection under a single mutex. A watcher thread, started by the
 * constructor, wakes every 250 ms and shuts down the socket of each connection still receiving
 * past its deadline. Opened and Answered set a fresh deadline and turn receiving on, Received
 * turns it off, and Closed forgets the connection.
 */
#include "server/RequestDeadline.h"

#include <sys/socket.h>

namespace numchart {
namespace {

constexpr auto kCheckEvery = std::chrono::milliseconds(250);

}  // namespace

RequestDeadline::RequestDeadline(Clock::duration limit)
    : limit_(limit), watcher_([this] { Watch(); }) {}

RequestDeadline::~RequestDeadline() {
  {
    const std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  // The notify comes after the lock is released, so the watcher can take the lock as soon as it
  // wakes.
  stop_.notify_all();
  watcher_.join();
}

void RequestDeadline::Opened(const void* connection, int socket) {
  const std::lock_guard lock(mutex_);
  // Opening a key that is already present replaces its entry.
  connections_[connection] = {socket, Clock::now() + limit_, true};
}

void RequestDeadline::Received(const void* connection) {
  const std::lock_guard lock(mutex_);
  if (const auto found = connections_.find(connection); found != connections_.end()) {
    found->second.receiving = false;
  }
}

void RequestDeadline::Answered(const void* connection) {
  const std::lock_guard lock(mutex_);
  if (const auto found = connections_.find(connection); found != connections_.end()) {
    found->second = {found->second.socket, Clock::now() + limit_, true};
  }
}

void RequestDeadline::Closed(const void* connection) {
  const std::lock_guard lock(mutex_);
  connections_.erase(connection);
}

// The socket stays open until the library's Closed, which takes the same lock: a socket
// number shut down here always belongs to the connection that was late.
void RequestDeadline::Watch() {
  std::unique_lock lock(mutex_);
  // wait_for with a predicate returns true only once stopping_ is set; each timeout returns false
  // and runs one check.
  while (!stop_.wait_for(lock, kCheckEvery, [this] { return stopping_; })) {
    const Clock::time_point now = Clock::now();
    for (auto& [connection, watched] : connections_) {
      if (!watched.receiving || watched.deadline > now) continue;
      ::shutdown(watched.socket, SHUT_RDWR);
      // Clearing receiving makes the shutdown happen only once for a late request.
      watched.receiving = false;
    }
  }
}

}  // namespace numchart
