#include "output/StreamWriting.h"

#include <fcntl.h>
#include <poll.h>
#include <pthread.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <iostream>
#include <string>

#include "records/FileDescriptor.h"
#include "records/FileError.h"

namespace numchart {
namespace {

// Holds SIGPIPE back from the calling thread and, on the way out, takes away one that the
// writing raised, so that EPIPE is reported as an error and the program goes on.
class PipeSignalHeld {
 public:
  PipeSignalHeld() {
    sigemptyset(&pipe_);
    sigaddset(&pipe_, SIGPIPE);
    sigset_t pending;
    sigpending(&pending);
    alreadyPending_ = sigismember(&pending, SIGPIPE) == 1;
    pthread_sigmask(SIG_BLOCK, &pipe_, &previous_);
  }
  ~PipeSignalHeld() {
    if (!alreadyPending_) {
      const timespec noWait{};
      sigtimedwait(&pipe_, nullptr, &noWait);
    }
    pthread_sigmask(SIG_SETMASK, &previous_, nullptr);
  }
  PipeSignalHeld(const PipeSignalHeld&) = delete;
  PipeSignalHeld& operator=(const PipeSignalHeld&) = delete;

 private:
  sigset_t pipe_{};
  sigset_t previous_{};
  bool alreadyPending_ = false;
};

// A socket cannot be opened like a file: a stream connection to it is.
int ConnectToSocket(const std::filesystem::path& path) {
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  const std::string& name = path.native();
  if (name.size() >= sizeof address.sun_path) {
    errno = ENAMETOOLONG;
    return -1;
  }
  std::memcpy(address.sun_path, name.c_str(), name.size() + 1);
  const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (fd < 0) return -1;
  if (::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
    const int error = errno;
    ::close(fd);
    errno = error;
    return -1;
  }
  return fd;
}

int OpenForWriting(const std::filesystem::path& path) {
  struct stat status {};
  if (::stat(path.c_str(), &status) == 0 && S_ISSOCK(status.st_mode)) {
    return ConnectToSocket(path);
  }
  // No O_CREAT: what is not there is not made here. No O_TRUNC: a device or pipe has nothing
  // to cut, and a regular file behind a link is cut below, where that is allowed.
  const int fd = ::open(path.c_str(), O_WRONLY | O_NOCTTY | O_CLOEXEC);
  if (fd >= 0 && ::fstat(fd, &status) == 0 && S_ISREG(status.st_mode)) {
    if (::ftruncate(fd, 0) != 0) {
      const int error = errno;
      ::close(fd);
      errno = error;
      return -1;
    }
  }
  return fd;
}

// A descriptor that its owner made non-blocking is waited on rather than given up; 0, or the
// errno of a failed wait.
int WaitUntilWritable(int fd) {
  pollfd watched{fd, POLLOUT, 0};
  return ::poll(&watched, 1, -1) >= 0 || errno == EINTR ? 0 : errno;
}

}  // namespace

int WriteAllTo(int fd, std::string_view bytes) {
  const PipeSignalHeld held;
  while (!bytes.empty()) {
    const ssize_t n = ::write(fd, bytes.data(), bytes.size());
    if (n < 0 && errno == EINTR) continue;
    if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
      if (const int error = WaitUntilWritable(fd); error != 0) return error;
      continue;
    }
    if (n < 0) return errno;
    if (n == 0) return ENOSPC;
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
  return 0;
}

void WriteIntoStream(const std::filesystem::path& path, std::string_view bytes) {
  FileDescriptor stream(OpenForWriting(path));
  if (stream.get() < 0) ThrowFileError(path, "otvorit", errno);
  if (const int error = WriteAllTo(stream.get(), bytes); error != 0) {
    ThrowFileError(path, "zapisat", error);
  }
  if (stream.Close() != 0) ThrowFileError(path, "zapisat", errno);
}

void WriteToStandardOutput(std::string_view bytes) {
  std::cout.flush();
  const int error = std::cout ? WriteAllTo(STDOUT_FILENO, bytes) : EIO;
  if (error != 0) {
    throw FileError(std::string("Standardny vystup sa neda zapisat: ") + std::strerror(error) +
                    "!");
  }
}

}  // namespace numchart
