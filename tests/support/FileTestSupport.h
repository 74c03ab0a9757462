#pragma once

#include <gtest/gtest.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <system_error>

namespace numchart::testing {

// An empty directory for the running test, named after it, below the working directory.
inline std::filesystem::path FreshTestDirectory() {
  std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
  std::replace(name.begin(), name.end(), '/', '_');
  const std::filesystem::path directory = std::filesystem::current_path() / name;
  std::filesystem::remove_all(directory);
  std::filesystem::create_directories(directory);
  return directory;
}

inline std::string ReadWholeFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

inline void WriteTestFile(const std::filesystem::path& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

// Every path below the directory with its bytes; directories end in "/".
inline std::map<std::string, std::string> Snapshot(const std::filesystem::path& directory) {
  std::map<std::string, std::string> entries;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(directory)) {
    const std::string name = std::filesystem::relative(entry.path(), directory).string();
    if (entry.is_directory()) {
      entries[name + "/"] = {};
    } else {
      entries[name] = ReadWholeFile(entry.path());
    }
  }
  return entries;
}

class ScopedUmask {
 public:
  explicit ScopedUmask(mode_t mask) : previous_(::umask(mask)) {}
  ~ScopedUmask() { ::umask(previous_); }
  ScopedUmask(const ScopedUmask&) = delete;
  ScopedUmask& operator=(const ScopedUmask&) = delete;

 private:
  mode_t previous_;
};

class ScopedCurrentPath {
 public:
  explicit ScopedCurrentPath(const std::filesystem::path& path)
      : previous_(std::filesystem::current_path()) {
    std::filesystem::current_path(path);
  }
  ~ScopedCurrentPath() { std::filesystem::current_path(previous_); }
  ScopedCurrentPath(const ScopedCurrentPath&) = delete;
  ScopedCurrentPath& operator=(const ScopedCurrentPath&) = delete;

 private:
  std::filesystem::path previous_;
};

// A small tmpfs to fill up, or read-only with MS_RDONLY; mounting it needs the right to do so.
class ScopedTmpfs {
 public:
  ScopedTmpfs(const std::filesystem::path& directory, const char* options, unsigned long flags = 0)
      : directory_(directory) {
    if (::mount("tmpfs", directory.c_str(), "tmpfs", flags, options) != 0) error_ = errno;
  }
  ~ScopedTmpfs() {
    if (error_ == 0) ::umount(directory_.c_str());
  }
  ScopedTmpfs(const ScopedTmpfs&) = delete;
  ScopedTmpfs& operator=(const ScopedTmpfs&) = delete;

  int error() const { return error_; }

 private:
  std::filesystem::path directory_;
  int error_ = 0;
};

// Writes past the limit fail with EFBIG instead of raising SIGXFSZ; both come back after.
// Programs started meanwhile inherit the limit and the ignored signal.
class ScopedFileSizeLimit {
 public:
  explicit ScopedFileSizeLimit(rlim_t bytes) : previousSignal_(std::signal(SIGXFSZ, SIG_IGN)) {
    ::getrlimit(RLIMIT_FSIZE, &previous_);
    const rlimit limit{bytes, previous_.rlim_max};
    ::setrlimit(RLIMIT_FSIZE, &limit);
  }
  ~ScopedFileSizeLimit() {
    ::setrlimit(RLIMIT_FSIZE, &previous_);
    std::signal(SIGXFSZ, previousSignal_);
  }
  ScopedFileSizeLimit(const ScopedFileSizeLimit&) = delete;
  ScopedFileSizeLimit& operator=(const ScopedFileSizeLimit&) = delete;

 private:
  rlimit previous_{};
  void (*previousSignal_)(int);
};

// A fresh folder of the test's own in /tmp, with these permissions, removed with all it holds.
// What a test's child running as another user must reach goes here: the working directory
// may lie below a folder only its owner enters (a clone in a home or in `mktemp -d`).
class ScopedSharedFolder {
 public:
  explicit ScopedSharedFolder(std::filesystem::perms permissions) {
    char pattern[] = "/tmp/numchart-test-XXXXXX";
    if (::mkdtemp(pattern) == nullptr) {
      throw std::system_error(errno, std::generic_category(), "mkdtemp");
    }
    path_ = pattern;
    std::filesystem::permissions(path_, permissions);
  }
  ~ScopedSharedFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  ScopedSharedFolder(const ScopedSharedFolder&) = delete;
  ScopedSharedFolder& operator=(const ScopedSharedFolder&) = delete;

  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

}  // namespace numchart::testing
