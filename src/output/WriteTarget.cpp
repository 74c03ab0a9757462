#include "output/WriteTarget.h"

#include <sys/stat.h>

#include <cerrno>

#include "records/FileError.h"

namespace numchart {
namespace {

namespace fs = std::filesystem;

// As many links in a row as the kernel follows before it reports ELOOP.
constexpr int kMostLinks = 40;

WriteTargetKind KindOfMode(mode_t mode) {
  if (S_ISDIR(mode)) return WriteTargetKind::kFolder;
  if (S_ISCHR(mode) || S_ISFIFO(mode) || S_ISSOCK(mode)) return WriteTargetKind::kStream;
  return WriteTargetKind::kNewOrRegular;
}

// The path at the end of a chain of links, each read relative to the folder it stands in.
// It may not exist (a dangling link names the file to create).
fs::path FollowLinks(const fs::path& named) {
  fs::path current = named;
  for (int hop = 0; hop < kMostLinks; ++hop) {
    struct stat status {};
    if (::lstat(current.c_str(), &status) != 0 || !S_ISLNK(status.st_mode)) return current;
    std::error_code error;
    const fs::path next = fs::read_symlink(current, error);
    if (error) ThrowFileError(named, "zapisat", error.value());
    current = next.is_absolute() ? next : current.parent_path() / next;
  }
  ThrowFileError(named, "zapisat", ELOOP);
}

bool SameFile(const struct stat& a, const struct stat& b) {
  return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// A link to a regular file is replaced where the file stands. A link whose text is no path of
// that file (/proc/self/fd/1 of a deleted file) is written into instead.
WriteTarget LinkedRegularFile(const fs::path& named, const struct stat& linked) {
  const fs::path resolved = FollowLinks(named);
  struct stat there {};
  if (::lstat(resolved.c_str(), &there) == 0 && SameFile(there, linked)) {
    return {WriteTargetKind::kNewOrRegular, resolved};
  }
  return {WriteTargetKind::kStream, named};
}

}  // namespace

WriteTarget WriteTargetAt(const fs::path& named) {
  struct stat standing {};
  if (::lstat(named.c_str(), &standing) != 0) {
    if (errno == ENOENT) return {WriteTargetKind::kNewOrRegular, named};
    ThrowFileError(named, "zapisat", errno);
  }
  if (!S_ISLNK(standing.st_mode)) return {KindOfMode(standing.st_mode), named};

  struct stat linked {};
  if (::stat(named.c_str(), &linked) != 0) {
    if (errno == ENOENT) return {WriteTargetKind::kNewOrRegular, FollowLinks(named)};
    ThrowFileError(named, "zapisat", errno);
  }
  if (S_ISREG(linked.st_mode)) return LinkedRegularFile(named, linked);
  return {KindOfMode(linked.st_mode), named};
}

}  // namespace numchart
