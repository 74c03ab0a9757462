/*
 * Gathers the texts a run's documents draw on: its own entries from a texts file or from the
 * register, plus the shipped set. A texts file with any fault is refused whole, and all its faults
 * are joined into one message. Problems with the shipped set are only reported on standard error.
 */
#include "cli/CliTexts.h"

#include <algorithm>
#include <cstdlib>
#include <iostream>
#include <string_view>

#include "cli/RegisterCommand.h"
#include "register/PersonRegister.h"
#include "run/FieldErrors.h"
#include "texts/ShippedTexts.h"
#include "texts/TextsFileAt.h"

namespace numchart {
namespace {

// The file named first, then each fault on a line of its own.
std::string Refusal(const std::string& path, const std::vector<std::string>& problems) {
  // For the path "a.txt" and two problems this gives three lines: the heading naming the file,
  // then one problem per line.
  std::string message = "Subor " + path + " sa neda pouzit:";
  for (const std::string& problem : problems) message += "\n" + problem;
  return message;
}

}  // namespace

bool UsesRegister(const CliOptions& options) {
  const char* environment = std::getenv("NUMCHART_REGISTER");
  // A variable that is set but empty counts as unset.
  return OptionGiven(options, "--person") || OptionGiven(options, "--register") ||
         OptionGiven(options, "--compare") || OptionGiven(options, "--partner") ||
         (environment != nullptr && *environment != '\0');
}

TextLibrary TextsForRun(const CliOptions& options) {
  TextLibrary library;
  // --texts wins over the register, and the register is opened only when the command line uses
  // one.
  if (OptionGiven(options, "--texts")) {
    library.own = TextSet(ReadOwnTextsFile(options.textsPath));
  } else if (UsesRegister(options)) {
    library.own = TextSet(OpenRegisterOf(options).OwnTexts());
  }
  // The shipped set is loaded whichever source the own texts came from.
  library.shipped = ShippedTextsOrNone();
  return library;
}

TextSet ShippedTextsOrNone() {
  ShippedTexts shipped = LoadShippedTexts();
  for (const std::string& problem : shipped.problems) std::cerr << problem << '\n';
  return std::move(shipped.texts);
}

std::vector<TextEntry> ReadOwnTextsFile(const std::string& path) {
  TextsFileReading reading = ReadTextsFileAt(path);
  // A single problem is enough to refuse the whole file; no entries are returned in that case.
  if (!reading.problems.empty()) throw RefusedInput(Refusal(path, reading.problems));
  return std::move(reading.file.entries);
}

}  // namespace numchart
