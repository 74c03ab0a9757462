#pragma once

#include <string>

namespace numchart {

// Every record after the header starts a new line.
inline const std::string kRecordBreak = "\r\n";

// The short-lived files of a run.
inline constexpr const char* kVydataFile = "vydata.123";
inline constexpr const char* kStreamFile = "os.123";
inline constexpr const char* kHourFile = "hodina.dat";

}  // namespace numchart
