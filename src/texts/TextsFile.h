#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "texts/TextEntry.h"

namespace numchart {

// A texts file (docs/texts.schema.json): UTF-8 JSON, {"format": "numchart-texts",
// "version": 1, "language": "sk", "entries": [{"key", "value", "title", "text"}]}.

// Larger files are refused unread.
inline constexpr std::size_t kMaxTextsFileBytes = 10 * 1024 * 1024;

struct TextsFile {
  std::string language;  // BCP 47, "" when the file names none
  std::vector<TextEntry> entries;
};

struct TextsFileReading {
  TextsFile file;
  // Slovak, each ending in "!": what the whole file lacks, or for each bad entry
  // "polozka N: <message>" (N from 1 in the file's order; the same key and value twice is
  // named at the later entry). The file is to be refused whole when there are any.
  std::vector<std::string> problems;
};

// The file's entries (each text's CR LF read as a line feed) and what is wrong with it.
TextsFileReading ReadTextsFile(std::string_view bytes);

// The entries as a texts file, in the order of ComesBefore, indented by two blanks, UTF-8, a line
// break at the end.
std::string TextsFileJson(std::vector<TextEntry> entries, std::string_view language);

}  // namespace numchart
