/*
 * Prepares the directory that batch charts are written into and flushes its names to disk, using
 * POSIX calls. Each failure becomes a FileError naming the directory and the system's reason.
 */
#include "cli/OutDir.h"

#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>
#include <system_error>

#include "records/RecordFiles.h"

namespace numchart {

void PrepareOutDir(const std::filesystem::path& directory) {
  std::error_code error;
  std::filesystem::create_directories(directory, error);
  // The is_directory check catches a path that exists as something else. ENOTDIR supplies the
  // reason when create_directories set no error code.
  if (error || !std::filesystem::is_directory(directory)) {
    const std::string reason = error ? error.message() : std::strerror(ENOTDIR);
    throw FileError("Priecinok " + directory.string() + " sa neda vytvorit: " + reason + "!");
  }
  std::string probe = (directory / ".numchart-probe-XXXXXX").string();
  // mkstemp replaces the X's with a unique suffix and creates the file, so no existing file is
  // overwritten. The probe is closed and removed at once.
  const int fd = ::mkstemp(probe.data());
  if (fd < 0) {
    throw FileError("Do priecinka " + directory.string() +
                    " sa neda zapisat: " + std::strerror(errno) + "!");
  }
  ::close(fd);
  ::unlink(probe.c_str());
}

void SyncOutDir(const std::filesystem::path& directory) {
  const int fd = ::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  const bool synced = fd >= 0 && ::fsync(fd) == 0;
  // errno is saved before close, which may change it.
  const int error = errno;
  if (fd >= 0) ::close(fd);
  if (!synced) {
    throw FileError("Priecinok " + directory.string() +
                    " sa neda ulozit na disk: " + std::strerror(error) + "!");
  }
}

}  // namespace numchart
