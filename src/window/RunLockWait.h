#pragma once

#include <chrono>

#include "window/DirectoryLock.h"

namespace numchart {

// How long a run waits for another run in the same directory: long enough for a whole run,
// short enough not to leave a person wondering while the other window shows a message.
inline constexpr std::chrono::milliseconds kRunLockWait{3000};

// Waits until the lock is no longer taken, at most for the limit, handling the window's
// events meanwhile. True when the run may go on (the lock held, or no locking possible).
bool WaitForRunLock(DirectoryLock& lock, std::chrono::milliseconds limit);

}  // namespace numchart
