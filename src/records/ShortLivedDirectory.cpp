#include "records/ShortLivedDirectory.h"

#include <stdlib.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <system_error>

#include "records/RecordFiles.h"

namespace numchart {
namespace {

// The per-user runtime directory (a tmpfs on a desktop), when it is named by an absolute path.
std::optional<std::filesystem::path> RuntimeDirectory() {
  const char* named = std::getenv("XDG_RUNTIME_DIR");
  if (named == nullptr) return std::nullopt;
  std::filesystem::path directory(named);
  if (!directory.is_absolute()) return std::nullopt;
  return directory;
}

// The system's directory for temporary files; TMPDIR naming no directory is an
// input/output error that names it.
std::filesystem::path TemporaryFilesDirectory() {
  std::error_code error;
  std::filesystem::path directory = std::filesystem::temp_directory_path(error);
  if (!error) return directory;
  const char* named = std::getenv("TMPDIR");
  throw FileError("Docasny priecinok sa neda vytvorit v " +
                  std::string(named != nullptr ? named : "/tmp") + ": " + error.message() + "!");
}

// Makes a new directory only the user can enter, under the parent. On failure the name
// pattern is kept and errno tells why.
bool MakePrivateDirectory(const std::filesystem::path& parent, std::string& pattern) {
  pattern = (parent / "numchart-XXXXXX").string();
  return ::mkdtemp(pattern.data()) != nullptr;
}

std::filesystem::path PrivateDirectoryUnder(const std::filesystem::path& parent) {
  std::string pattern;
  if (!MakePrivateDirectory(parent, pattern)) {
    throw FileError("Docasny priecinok sa neda vytvorit: " + pattern + ": " + std::strerror(errno) +
                    "!");
  }
  return pattern;
}

}  // namespace

std::filesystem::path DefaultShortLivedParent() {
  std::string pattern;
  if (const auto runtime = RuntimeDirectory(); runtime && MakePrivateDirectory(*runtime, pattern)) {
    std::error_code ignored;
    std::filesystem::remove(pattern, ignored);
    return *runtime;
  }
  return TemporaryFilesDirectory();
}

ShortLivedDirectory::ShortLivedDirectory() {
  std::string pattern;
  // Files in memory where the system offers it; a runtime directory that cannot take one
  // is passed over.
  if (const auto runtime = RuntimeDirectory(); runtime && MakePrivateDirectory(*runtime, pattern)) {
    path_ = pattern;
    return;
  }
  path_ = PrivateDirectoryUnder(TemporaryFilesDirectory());
}

ShortLivedDirectory::ShortLivedDirectory(const std::filesystem::path& parent)
    : path_(PrivateDirectoryUnder(parent)) {}

ShortLivedDirectory::~ShortLivedDirectory() {
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

}  // namespace numchart
