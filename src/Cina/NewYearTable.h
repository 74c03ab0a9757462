#pragma once

#include <cstdint>
#include <optional>

namespace numchart {

// The calendar year in which the Chinese year of a date began, for 1 January 1900 to
// 10 February 2051 (1899 for January 1900 before the New Year); nothing outside the table.
// Dates compare as plain triples, so a month of 0 is before January and 13 after December.
std::optional<std::int32_t> ChineseYearFromTable(std::int32_t day, std::int32_t month,
                                                 std::int32_t year);

struct MonthDay {
  std::int32_t month;
  std::int32_t day;
};

// The first day of the Chinese year that begins in the given calendar year, 1900 to 2051.
MonthDay NewYearDate(std::int32_t year);

constexpr std::int32_t kFirstTableYear = 1900;
constexpr std::int32_t kLastNewYearInTable = 2051;  // its New Year ends the table

}  // namespace numchart
