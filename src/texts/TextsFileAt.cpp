/*
 * Reads a file's bytes in 64 KiB chunks into one string and hands them to ReadTextsFile.
 */
#include "texts/TextsFileAt.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

#include "records/FileError.h"

namespace numchart {
namespace {

constexpr std::size_t kChunk = 64 * 1024;

// Closes the descriptor on every way out, a throw included.
struct Descriptor {
  int fd;
  ~Descriptor() { ::close(fd); }
};

}  // namespace

TextsFileReading ReadTextsFileAt(const std::filesystem::path& path) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) ThrowFileError(path, "citat", errno);
  const Descriptor file{fd};
  std::string bytes;
  // At most kMaxTextsFileBytes plus one chunk is read. That is enough for ReadTextsFile to see the
  // file is too large.
  while (bytes.size() <= kMaxTextsFileBytes) {
    const std::size_t start = bytes.size();
    bytes.resize(start + kChunk);
    const ssize_t got = ::read(file.fd, bytes.data() + start, kChunk);
    // A read interrupted by a signal is retried, and the unused space is cut off first.
    if (got < 0 && errno == EINTR) {
      bytes.resize(start);
      continue;
    }
    // Reading a folder fails here, so a folder is named in the thrown FileError.
    if (got < 0) ThrowFileError(path, "citat", errno);
    bytes.resize(start + static_cast<std::size_t>(got));
    // A read of zero bytes means end of file.
    if (got == 0) break;
  }
  return ReadTextsFile(bytes);
}

}  // namespace numchart
