#pragma once

#include <filesystem>

namespace numchart {

// Where private directories are made by default: $XDG_RUNTIME_DIR when that is set and takes
// one, else $TMPDIR, else /tmp. Throws FileError when none of them is a directory.
std::filesystem::path DefaultShortLivedParent();

// A private directory for the short-lived files of one run, removed with everything in it.
// Made under $XDG_RUNTIME_DIR when that is set and takes it (in memory on a desktop), else
// under $TMPDIR, else /tmp. Throws FileError when it cannot be made.
class ShortLivedDirectory {
 public:
  ShortLivedDirectory();  // in the system's directory for temporary files
  explicit ShortLivedDirectory(const std::filesystem::path& parent);
  ~ShortLivedDirectory();
  ShortLivedDirectory(const ShortLivedDirectory&) = delete;
  ShortLivedDirectory& operator=(const ShortLivedDirectory&) = delete;

  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

}  // namespace numchart
