/*
 * Builds the single wording used for file failures and throws it as a FileError.
 */
#include "records/FileError.h"

#include <cstring>

namespace numchart {

std::string FileErrorText(const std::filesystem::path& path, std::string_view what,
                          std::string_view reason) {
  std::string text = "Subor " + path.string() + " sa neda ";
  text += what;
  // With an empty reason only the verb is left: "Subor a.txt sa neda citat!"
  if (!reason.empty()) {
    text += ": ";
    text += reason;
  }
  return text + "!";
}

void ThrowFileError(const std::filesystem::path& path, std::string_view what, int error) {
  throw FileError(FileErrorText(path, what, std::strerror(error)));
}

}  // namespace numchart
