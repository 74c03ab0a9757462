#include "window/DirectoryLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>

namespace numchart {

DirectoryLock::DirectoryLock(const std::filesystem::path& directory) {
  // A directory that cannot be opened cannot be locked either; the run then meets the
  // same trouble with its own files and reports it.
  descriptor_ = ::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (descriptor_ < 0) return;
  state_ = State::kTaken;
  TryAgain();
}

DirectoryLock::~DirectoryLock() {
  // Closing the only descriptor of the open file releases the lock.
  if (descriptor_ >= 0) ::close(descriptor_);
}

DirectoryLock::State DirectoryLock::TryAgain() {
  if (state_ != State::kTaken) return state_;
  int result = 0;
  do {
    result = ::flock(descriptor_, LOCK_EX | LOCK_NB);
  } while (result != 0 && errno == EINTR);
  if (result == 0) {
    state_ = State::kHeld;
  } else if (errno != EWOULDBLOCK) {
    // ENOLCK, EOPNOTSUPP and the like: a file system without locks.
    state_ = State::kUnsupported;
  }
  return state_;
}

}  // namespace numchart
