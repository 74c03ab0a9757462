/*
 * Any problem refuses the whole file and lists each problem on its own line; only a file without
 * problems replaces the library's own texts.
 */
#include "browser/OwnTexts.h"

#include "texts/TextsFile.h"

namespace numchart {

std::string TakeOwnTexts(std::string_view fileName, std::string_view bytes, TextLibrary& library) {
  TextsFileReading reading = ReadTextsFile(bytes);
  if (reading.problems.empty()) {
    library.own = TextSet(std::move(reading.file.entries));
    return "";
  }
  std::string message = "Súbor " + std::string(fileName) + " sa nedá použiť:";
  for (const std::string& problem : reading.problems) message += "\n" + problem;
  return message;
}

}  // namespace numchart
