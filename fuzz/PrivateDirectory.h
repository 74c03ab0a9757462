#pragma once

#include <stdlib.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

namespace numchart::fuzzing {

// Stops the fuzzer with a finding when a property of the code under test does not hold.
inline void Require(bool holds) {
  if (!holds) std::abort();
}

// A directory of the process's own for the short-lived files, made on first use and removed
// with everything in it when the process ends.
class PrivateDirectory {
 public:
  PrivateDirectory() {
    std::string pattern =
        (std::filesystem::temp_directory_path() / "numchart-fuzz-XXXXXX").string();
    Require(::mkdtemp(pattern.data()) != nullptr);
    path_ = pattern;
  }
  ~PrivateDirectory() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  PrivateDirectory(const PrivateDirectory&) = delete;
  PrivateDirectory& operator=(const PrivateDirectory&) = delete;

  static const std::filesystem::path& OfThisProcess() {
    static const PrivateDirectory directory;
    return directory.path_;
  }

 private:
  std::filesystem::path path_;
};

}  // namespace numchart::fuzzing
