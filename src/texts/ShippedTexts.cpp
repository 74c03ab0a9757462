/*
 * Finds the shipped texts file of a language and loads it into a TextSet. The candidate paths are
 * tried in order and the first regular file wins. A load returns either the texts with no
 * problems, or no texts with Slovak reasons.
 */
#include "texts/ShippedTexts.h"

#include <fstream>
#include <sstream>
#include <system_error>

#include "texts/TextsFile.h"

namespace numchart {
namespace {

namespace fs = std::filesystem;

// From bin/ to share/ when installed; a build tree keeps its programs and tests a few
// folders below its share/.
constexpr int kFoldersUp = 3;

fs::path TextsFolder() { return fs::path("share") / "numchart" / "texts"; }

std::optional<fs::path> RunningProgramFolder() {
  std::error_code error;
  // Reading /proc/self/exe works only where that link exists; without it, only the installed
  // folder is tried.
  const fs::path program = fs::read_symlink("/proc/self/exe", error);
  if (error) return std::nullopt;
  return program.parent_path();
}

std::optional<std::string> Contents(const fs::path& path) {
  std::ifstream file(path, std::ios::binary);
  std::ostringstream contents;
  // Inserting a stream buffer that yields no characters sets failbit, so a file that cannot be
  // opened or is empty gives nothing.
  if (!(contents << file.rdbuf())) return std::nullopt;
  return contents.str();
}

}  // namespace

std::optional<fs::path> ShippedTextsPath(std::string_view language) {
  const std::string name = std::string(language) + ".json";
  std::vector<fs::path> candidates;
  if (const std::optional<fs::path> folder = RunningProgramFolder()) {
    fs::path above = *folder;
    // The program's folder and its three parents are tried: /usr/bin gives
    // /usr/bin/share/numchart/texts/sk.json first, then /usr/share/numchart/texts/sk.json.
    for (int up = 0; up <= kFoldersUp; ++up, above = above.parent_path()) {
      candidates.push_back(above / TextsFolder() / name);
    }
  }
  candidates.push_back(fs::path(NUMCHART_INSTALLED_TEXTS_DIR) / name);
  for (const fs::path& candidate : candidates) {
    std::error_code error;
    // The error_code overload makes an inaccessible candidate count as absent instead of throwing.
    if (fs::is_regular_file(candidate, error)) return candidate;
  }
  return std::nullopt;
}

ShippedTexts LoadShippedTexts(std::string_view language) {
  const std::optional<fs::path> path = ShippedTextsPath(language);
  if (!path) return {{}, {"Predvolene texty vykladu sa nenasli!"}};
  const std::optional<std::string> contents = Contents(*path);
  if (!contents) return {{}, {"Predvolene texty vykladu sa nedaju citat: " + path->string() + "!"}};
  TextsFileReading reading = ReadTextsFile(*contents);
  // Any problem in the file drops all of its entries.
  if (!reading.problems.empty()) return {{}, std::move(reading.problems)};
  return {TextSet(std::move(reading.file.entries)), {}};
}

}  // namespace numchart
