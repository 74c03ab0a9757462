#pragma once

#include <string>
#include <string_view>

#include "records/RecordTags.h"

namespace numchart {

// Every record after the header starts a new line.
inline const std::string kRecordBreak = "\r\n";

// A record whose text stands between blanks: "= 5-stvrtok-Jupiter #".
inline std::string SpacedRecord(char recordTag, std::string_view text) {
  return recordTag + (" " + std::string(text) + " ") + tag::kEnd;
}

// The short-lived files of a run.
inline constexpr const char* kVydataFile = "vydata.123";
inline constexpr const char* kStreamFile = "os.123";
inline constexpr const char* kHourFile = "hodina.dat";

}  // namespace numchart
