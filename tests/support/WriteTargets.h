#pragma once

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <functional>
#include <future>
#include <optional>
#include <set>
#include <string>
#include <system_error>
#include <vector>

#include "support/FileTestSupport.h"

// Targets of a write as a user names them, each made fresh in a test's own folder: the
// machine's /dev is never written to.
namespace numchart::testing {

inline void MakeFifo(const std::filesystem::path& path) {
  if (::mkfifo(path.c_str(), 0600) != 0) {
    throw std::system_error(errno, std::generic_category(), "mkfifo " + path.string());
  }
}

// A null device of the test's own where the test may make one (as root), else a FIFO.
inline bool CanMakeDevices() { return ::geteuid() == 0; }

inline void MakeNullDeviceOrFifo(const std::filesystem::path& path) {
  if (!CanMakeDevices()) return MakeFifo(path);
  if (::mknod(path.c_str(), S_IFCHR | 0666, makedev(1, 3)) != 0) {
    throw std::system_error(errno, std::generic_category(), "mknod " + path.string());
  }
}

// Reads a FIFO from another thread: everything until the writers close it, or with
// `firstBytes` only that many before it closes its end, as a reader that has gone does. The
// reader holds a writing end of its own until Received(), so that neither it nor the program
// waits for the other to open, and a program that never opens the FIFO (that puts a file in
// its place) leaves the reader with nothing rather than the test hanging.
class FifoReader {
 public:
  explicit FifoReader(const std::filesystem::path& fifo, std::size_t firstBytes = std::string::npos)
      : readEnd_(::open(fifo.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC)),
        heldWriteEnd_(::open(fifo.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC)) {
    if (readEnd_ < 0 || heldWriteEnd_ < 0) {
      throw std::system_error(errno, std::generic_category(), "open " + fifo.string());
    }
    ::fcntl(readEnd_, F_SETFL, 0);
    // The smallest pipe, so that any output of a few pages meets the reader that goes.
    if (firstBytes != std::string::npos) ::fcntl(readEnd_, F_SETPIPE_SZ, 4096);
    received_ = std::async(std::launch::async, [fd = readEnd_, firstBytes] {
      std::string bytes;
      char chunk[4096];
      while (bytes.size() < firstBytes) {
        const ssize_t n = ::read(fd, chunk, std::min(sizeof chunk, firstBytes - bytes.size()));
        if (n <= 0) break;
        bytes.append(chunk, static_cast<std::size_t>(n));
      }
      ::close(fd);
      return bytes;
    });
  }
  ~FifoReader() {
    if (heldWriteEnd_ >= 0) ::close(heldWriteEnd_);
  }
  FifoReader(const FifoReader&) = delete;
  FifoReader& operator=(const FifoReader&) = delete;

  // What the reader read; call once the program has written.
  std::string Received() {
    ::close(heldWriteEnd_);
    heldWriteEnd_ = -1;
    return received_.get();
  }

 private:
  int readEnd_;
  int heldWriteEnd_;
  std::future<std::string> received_;
};

// What stands at a path, as a test compares it: "fifo", "char 1:3", "file", "folder",
// "link -> TARGET" or "nothing".
inline std::string NodeAt(const std::filesystem::path& path) {
  struct stat status {};
  if (::lstat(path.c_str(), &status) != 0) return "nothing";
  if (S_ISLNK(status.st_mode)) return "link -> " + std::filesystem::read_symlink(path).string();
  if (S_ISFIFO(status.st_mode)) return "fifo";
  if (S_ISDIR(status.st_mode)) return "folder";
  if (S_ISSOCK(status.st_mode)) return "socket";
  if (S_ISCHR(status.st_mode)) {
    return "char " + std::to_string(major(status.st_rdev)) + ":" +
           std::to_string(minor(status.st_rdev));
  }
  return "file";
}

// A target as the user names it, made fresh in a folder: `named` is what the program is given,
// relative to the folder.
struct WriteTargetCase {
  std::string name;
  std::function<void(const std::filesystem::path& folder)> make;
  std::string named;
  // A FIFO read while the program writes: all of it, or one byte before the reader goes.
  std::string fifo{};
  bool readerLeaves = false;
  std::string nodeAfter{};
  std::string error{};          // a part of the message; empty when the write succeeds
  std::string holdsTheBytes{};  // the regular file that holds what was written, if any
};

// Every kind of target, each under the file name given (an extension may matter to the
// program). A reader that goes needs more than 4 KiB written, what its pipe holds.
inline std::vector<WriteTargetCase> WriteTargetCases(const std::string& file) {
  namespace fs = std::filesystem;
  const bool devices = CanMakeDevices();
  return {
      {.name = "FifoWithAReader",
       .make = [file](const fs::path& folder) { MakeFifo(folder / file); },
       .named = file,
       .fifo = file,
       .nodeAfter = "fifo"},
      {.name = devices ? "CharacterDevice" : "FifoInPlaceOfADeviceAsNotRoot",
       .make = [file](const fs::path& folder) { MakeNullDeviceOrFifo(folder / file); },
       .named = file,
       .fifo = devices ? "" : file,
       .nodeAfter = devices ? "char 1:3" : "fifo"},
      {.name = "LinkToAFifo",
       .make =
           [file](const fs::path& folder) {
             MakeFifo(folder / "pipe");
             fs::create_symlink("pipe", folder / file);
           },
       .named = file,
       .fifo = "pipe",
       .nodeAfter = "link -> pipe"},
      {.name = "LinkToARegularFileInAnotherFolder",
       .make =
           [file](const fs::path& folder) {
             fs::create_directory(folder / "kept");
             WriteTestFile(folder / "kept" / file, "old");
             fs::create_symlink("kept/" + file, folder / file);
           },
       .named = file,
       .nodeAfter = "link -> kept/" + file,
       .holdsTheBytes = "kept/" + file},
      {.name = "DanglingLink",
       .make = [file](const fs::path& folder) { fs::create_symlink("new-" + file, folder / file); },
       .named = file,
       .nodeAfter = "link -> new-" + file,
       .holdsTheBytes = "new-" + file},
      {.name = "RegularFile",
       .make = [file](const fs::path& folder) { WriteTestFile(folder / file, "old"); },
       .named = file,
       .nodeAfter = "file",
       .holdsTheBytes = file},
      {.name = "Folder",
       .make = [file](const fs::path& folder) { fs::create_directory(folder / file); },
       .named = file,
       .nodeAfter = "folder",
       .error = std::strerror(EISDIR)},
      {.name = "MissingParent",
       .make = [](const fs::path&) {},
       .named = "missing/" + file,
       .nodeAfter = "nothing",
       .error = "neexistuje"},
      {.name = "FifoWhoseReaderHasGone",
       .make = [file](const fs::path& folder) { MakeFifo(folder / file); },
       .named = file,
       .fifo = file,
       .readerLeaves = true,
       .nodeAfter = "fifo",
       .error = std::strerror(EPIPE)},
  };
}

// The names of the regular files below the folder (a snapshot would read its FIFOs).
inline std::set<std::string> RegularFilesIn(const std::filesystem::path& folder) {
  std::set<std::string> files;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
    if (std::filesystem::is_regular_file(entry.symlink_status())) {
      files.insert(std::filesystem::relative(entry.path(), folder).string());
    }
  }
  return files;
}

// Makes the target in a fresh folder, has `write` write `bytes` to its path (it returns the
// message shown, empty on success), and checks the message, what a reader of the FIFO
// received, what stands at the path afterwards and that no other file was made beside.
inline void ExpectWrittenInto(
    const WriteTargetCase& target, const std::filesystem::path& folder, const std::string& bytes,
    const std::function<std::string(const std::filesystem::path&)>& write) {
  SCOPED_TRACE(target.name);
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  target.make(folder);
  std::optional<FifoReader> reader;
  if (!target.fifo.empty()) {
    reader.emplace(folder / target.fifo, target.readerLeaves ? 1 : std::string::npos);
  }
  const std::filesystem::path named = folder / target.named;
  const std::string error = write(named);
  if (target.error.empty()) {
    EXPECT_EQ(error, "");
  } else {
    EXPECT_NE(error.find("Subor " + named.string() + " sa neda "), std::string::npos) << error;
    EXPECT_NE(error.find(target.error), std::string::npos) << error;
  }
  if (reader) {
    const std::string received = reader->Received();
    EXPECT_TRUE(received == (target.readerLeaves ? bytes.substr(0, 1) : bytes))
        << received.size() << " bytes received";
  }
  EXPECT_EQ(NodeAt(named), target.nodeAfter);
  if (!target.holdsTheBytes.empty()) {
    EXPECT_TRUE(ReadWholeFile(folder / target.holdsTheBytes) == bytes);
  }
  std::set<std::string> expected;
  if (!target.holdsTheBytes.empty()) expected.insert(target.holdsTheBytes);
  EXPECT_EQ(RegularFilesIn(folder), expected);
}

}  // namespace numchart::testing
