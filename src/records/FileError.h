#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>

namespace numchart {

// A file that cannot be created, written or read. Its text names the file and the system's
// reason; the front ends show it and keep running.
class FileError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The one wording of such a failure: "Subor PATH sa neda WHAT: REASON!", WHAT being the
// verb ("zapisat", "citat", ...).
std::string FileErrorText(const std::filesystem::path& path, std::string_view what,
                          std::string_view reason);

// The same with the system's text for an errno value.
[[noreturn]] void ThrowFileError(const std::filesystem::path& path, std::string_view what,
                                 int error);

}  // namespace numchart
