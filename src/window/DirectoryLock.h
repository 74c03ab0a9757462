#pragma once

#include <filesystem>

namespace numchart {

// An exclusive flock on a directory, so that two windows started in one working directory
// never share their short-lived files. Held from a successful try until the object goes.
class DirectoryLock {
 public:
  enum class State {
    kHeld,         // this object holds the lock
    kTaken,        // another run holds it
    kUnsupported,  // the file system cannot lock (some network shares): run without it
  };

  // Tries once, without waiting.
  explicit DirectoryLock(const std::filesystem::path& directory);
  ~DirectoryLock();
  DirectoryLock(const DirectoryLock&) = delete;
  DirectoryLock& operator=(const DirectoryLock&) = delete;

  // Tries again while the lock is taken; otherwise keeps the state it has.
  State TryAgain();
  State state() const { return state_; }

 private:
  int descriptor_ = -1;
  State state_ = State::kUnsupported;
};

}  // namespace numchart
