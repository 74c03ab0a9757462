#pragma once

#include <cstdint>
#include <string>

#include "records/RunContext.h"

namespace numchart {

// The date as the Chinese calendar reads it from the header; values are not validated.
struct CinaDate {
  std::int32_t day = 0;
  std::int32_t month = 0;
  std::int32_t year = 0;
};

// The text of the "]" record for a date, after "] " and before " #": from the New Year
// table for 1 January 1900 to 10 February 2051, computed with the "?" mark for the weeks
// around the turn of the year outside it.
std::string ChineseYearRecordText(const CinaDate& date);

// Reads the date from the header and appends exactly one "]" record.
void ChineseYearStep(RunContext& context);

}  // namespace numchart
