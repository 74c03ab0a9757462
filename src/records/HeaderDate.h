#pragma once

#include <cstdint>

#include "records/WorkBuffer.h"

namespace numchart {

// The date of birth that opens the header, "D.M.Y". Nothing is validated: a field that is
// no number reads as 0 and the following fields shift onto the bytes after it.
struct HeaderDate {
  std::int32_t day = 0;
  std::int32_t month = 0;
  std::int32_t year = 0;
};

// Reads from position 0: day, one separator byte, month, one separator byte, year. The
// cursor stays on the first byte after the year's digits.
HeaderDate ReadHeaderDate(WorkBuffer& buffer);

}  // namespace numchart
