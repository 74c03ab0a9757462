/*
 * Creates a uniquely named directory, under the system's temporary directory or a given parent,
 * and deletes it with all its contents when the object is destroyed. A failure to find or create
 * the directory throws FileError.
 */
#include "cli/ShortLivedDirectory.h"

#include <stdlib.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string>
#include <system_error>

#include "records/RecordFiles.h"

namespace numchart {
namespace {

// The system's directory for temporary files; TMPDIR naming no directory is an
// input/output error that names it.
std::filesystem::path TemporaryFilesDirectory() {
  std::error_code error;
  std::filesystem::path directory = std::filesystem::temp_directory_path(error);
  if (!error) return directory;
  // TMPDIR is read only to name the place in the message, with "/tmp" named when it is unset.
  const char* named = std::getenv("TMPDIR");
  throw FileError("Docasny priecinok sa neda vytvorit v " +
                  std::string(named != nullptr ? named : "/tmp") + ": " + error.message() + "!");
}

}  // namespace

ShortLivedDirectory::ShortLivedDirectory() : ShortLivedDirectory(TemporaryFilesDirectory()) {}

ShortLivedDirectory::ShortLivedDirectory(const std::filesystem::path& parent) {
  // mkdtemp replaces the trailing XXXXXX inside the buffer, so after success pattern holds the
  // path it created.
  std::string pattern = (parent / "numchart-XXXXXX").string();
  if (::mkdtemp(pattern.data()) == nullptr) {
    throw FileError("Docasny priecinok sa neda vytvorit: " + pattern + ": " + std::strerror(errno) +
                    "!");
  }
  path_ = pattern;
}

ShortLivedDirectory::~ShortLivedDirectory() {
  // Removal errors go into this code and are not reported, so a directory that cannot be deleted
  // is simply left behind.
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

}  // namespace numchart
