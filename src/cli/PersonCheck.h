#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "run/FieldTexts.h"

namespace numchart {

// What keeps the texts from a chart without messages, each message as the run or the batch
// would give it (UTF-8): a date that is not digits, a character windows-1250 cannot hold, what
// the run refuses, and the bad day, month or hour the calculation reports. Nothing when the
// chart would carry none. The calculation's short-lived files go to the directory and are
// removed again.
std::vector<std::string> ChartProblems(const FieldTexts& texts, FieldNaming naming,
                                       const std::filesystem::path& directory);

}  // namespace numchart
