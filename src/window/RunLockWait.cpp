/*
 * Waits for another run's lock while the window stays responsive.
 */
#include "window/RunLockWait.h"

#include <QDeadlineTimer>
#include <QEventLoop>
#include <QTimer>

namespace numchart {
namespace {

constexpr std::chrono::milliseconds kPollInterval{25};

}  // namespace

bool WaitForRunLock(DirectoryLock& lock, std::chrono::milliseconds limit) {
  // A lock that is not taken needs no waiting.
  if (lock.state() != DirectoryLock::State::kTaken) return true;
  const QDeadlineTimer deadline(limit);
  QEventLoop loop;
  QTimer poll;
  QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
    // Every 25 ms this retries the lock and quits the loop once the lock is no longer taken or the
    // limit has passed.
    if (lock.TryAgain() != DirectoryLock::State::kTaken || deadline.hasExpired()) loop.quit();
  });
  poll.start(kPollInterval);
  loop.exec();
  return lock.state() != DirectoryLock::State::kTaken;
}

}  // namespace numchart
