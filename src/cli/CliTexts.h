#pragma once

#include <string>
#include <vector>

#include "cli/CliOptions.h"
#include "texts/TextLibrary.h"

namespace numchart {

// Whether the command line uses a register: --person, --register, --compare or --partner given, or
// the environment's NUMCHART_REGISTER set. A run without one reads no register at all.
bool UsesRegister(const CliOptions& options);

// The texts a run's documents draw on: the own ones from --texts FILE when given, else from
// the register when the command line uses one (a register not there yet has none and is not
// made), else none; and the shipped set. Throws as ReadOwnTextsFile does, and RegisterError.
TextLibrary TextsForRun(const CliOptions& options);

// The shipped set; what keeps it from being read goes to standard error, and the set is then
// empty: a chart needs no texts.
TextSet ShippedTextsOrNone();

// The entries of a texts file. Throws FileError naming the file when it is missing, unreadable
// or a folder, RefusedInput naming the file and then each fault on a line of its own when it
// is refused ("polozka N: ..." for a bad entry; one bad entry refuses the whole file).
std::vector<TextEntry> ReadOwnTextsFile(const std::string& path);

}  // namespace numchart
