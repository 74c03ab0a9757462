#include "output/WholeFileWriter.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <random>
#include <string>
#include <utility>

#include "output/StreamWriting.h"
#include "output/WriteTarget.h"

namespace numchart {
namespace {

std::string RandomSuffix(std::random_device& random) {
  constexpr char kDigits[] = "0123456789abcdef";
  std::string suffix;
  for (auto bits = random(); suffix.size() < 8; bits >>= 4) suffix += kDigits[bits & 0xfu];
  return suffix;
}

// The new content under a hidden name beside the target, so that the final rename stays
// within one file system. Removed again unless it has taken the target's name.
class TemporaryFile {
 public:
  explicit TemporaryFile(const std::filesystem::path& target) : target_(target) { Create(); }
  ~TemporaryFile() {
    if (fd_ >= 0) ::close(fd_);
    if (!path_.empty()) ::unlink(path_.c_str());
  }
  TemporaryFile(const TemporaryFile&) = delete;
  TemporaryFile& operator=(const TemporaryFile&) = delete;

  void Write(std::string_view bytes);
  void SyncAndClose();
  void MoveOntoTarget(bool replaceExisting);

 private:
  void Create();
  void MoveBesideExisting();
  [[noreturn]] void ThrowTargetExists() const {
    throw TargetExistsError(FileErrorText(target_, "zapisat", "uz existuje"));
  }

  std::filesystem::path target_;
  std::filesystem::path path_;
  int fd_ = -1;
};

void TemporaryFile::Create() {
  constexpr int kAttempts = 100;
  const std::string prefix = "." + target_.filename().string() + ".";
  std::random_device random;
  for (int attempt = 0; attempt < kAttempts; ++attempt) {
    std::filesystem::path candidate = target_.parent_path() / (prefix + RandomSuffix(random));
    // Mode 0666 lets the kernel apply the umask and any default ACL, as for a plain new file.
    const int fd = ::open(candidate.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd >= 0) {
      fd_ = fd;
      path_ = std::move(candidate);
      return;
    }
    if (errno != EEXIST) ThrowFileError(target_, "vytvorit", errno);
  }
  ThrowFileError(target_, "vytvorit", EEXIST);
}

void TemporaryFile::Write(std::string_view bytes) {
  if (const int error = WriteAllTo(fd_, bytes); error != 0) {
    ThrowFileError(target_, "zapisat", error);
  }
}

void TemporaryFile::SyncAndClose() {
  if (::fsync(fd_) != 0) ThrowFileError(target_, "zapisat", errno);
  // Some file systems report a failed write only here.
  if (::close(std::exchange(fd_, -1)) != 0) ThrowFileError(target_, "zapisat", errno);
}

void TemporaryFile::MoveOntoTarget(bool replaceExisting) {
  if (replaceExisting) {
    if (::rename(path_.c_str(), target_.c_str()) != 0) ThrowFileError(target_, "zapisat", errno);
    path_.clear();
    return;
  }
  if (::renameat2(AT_FDCWD, path_.c_str(), AT_FDCWD, target_.c_str(), RENAME_NOREPLACE) == 0) {
    path_.clear();
    return;
  }
  if (errno == EEXIST) ThrowTargetExists();
  // File systems without RENAME_NOREPLACE: a hard link refuses an existing name just as well.
  if (errno == EINVAL || errno == ENOSYS) return MoveBesideExisting();
  ThrowFileError(target_, "zapisat", errno);
}

void TemporaryFile::MoveBesideExisting() {
  if (::link(path_.c_str(), target_.c_str()) != 0) {
    if (errno == EEXIST) ThrowTargetExists();
    ThrowFileError(target_, "zapisat", errno);
  }
  ::unlink(path_.c_str());
  path_.clear();
}

// Makes the rename itself survive a crash. The new file is in place already, so a failure
// here only weakens that and is not reported.
void SyncDirectoryOf(const std::filesystem::path& target) {
  const std::filesystem::path directory =
      target.has_parent_path() ? target.parent_path() : std::filesystem::path(".");
  const int fd = ::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

// A missing folder would otherwise read as "No such file or directory" of the file itself.
void CheckFolderOf(const std::filesystem::path& target) {
  const std::filesystem::path folder =
      target.has_parent_path() ? target.parent_path() : std::filesystem::path(".");
  struct stat status {};
  if (::stat(folder.c_str(), &status) != 0 && errno == ENOENT) {
    throw FileError(
        FileErrorText(target, "vytvorit", "priecinok " + folder.string() + " neexistuje"));
  }
}

void ReplaceWholeFile(const std::filesystem::path& target, std::string_view bytes,
                      const WholeFileOptions& options) {
  CheckFolderOf(target);
  TemporaryFile file(target);
  file.Write(bytes);
  file.SyncAndClose();
  file.MoveOntoTarget(options.replaceExisting);
  if (options.syncDirectory) SyncDirectoryOf(target);
}

}  // namespace

void WriteWholeFile(const std::filesystem::path& target, std::string_view bytes,
                    const WholeFileOptions& options) {
  // Never replacing means that whatever stands at the name, even a link, stays untouched.
  if (!options.replaceExisting) return ReplaceWholeFile(target, bytes, options);
  const WriteTarget where = WriteTargetAt(target);
  switch (where.kind) {
    case WriteTargetKind::kNewOrRegular:
      return ReplaceWholeFile(where.path, bytes, options);
    case WriteTargetKind::kStream:
      return WriteIntoStream(where.path, bytes);
    case WriteTargetKind::kFolder:
      ThrowFileError(target, "zapisat", EISDIR);
  }
}

}  // namespace numchart
