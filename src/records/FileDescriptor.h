#pragma once

#include <unistd.h>

#include <utility>

namespace numchart {

// An open file descriptor, closed when it goes out of scope.
class FileDescriptor {
 public:
  explicit FileDescriptor(int fd) : fd_(fd) {}
  ~FileDescriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  FileDescriptor(const FileDescriptor&) = delete;
  FileDescriptor& operator=(const FileDescriptor&) = delete;

  int get() const { return fd_; }
  int release() { return std::exchange(fd_, -1); }
  // Closes it now, for the result: some devices and file systems report a failed write only
  // here.
  int Close() { return ::close(release()); }

 private:
  int fd_;
};

}  // namespace numchart
