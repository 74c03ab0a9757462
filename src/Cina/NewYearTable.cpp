/*
 * Maps a calendar date to the Chinese year it falls in, using a table of each Chinese New Year's
 * first day from kFirstTableYear through kLastNewYearInTable. A date before that year's New Year
 * belongs to the previous Chinese year. Dates the table cannot bound give no answer, so the caller
 * computes the year instead.
 */
#include "Cina/NewYearTable.h"

#include <array>
#include <tuple>

namespace numchart {
namespace {

// First day (month, day) of each Chinese year from 1900 to 2051, ten years a line. 1925,
// 2000 and 2039 began on 24 January, 5 February and 24 January.
constexpr std::array<MonthDay, kLastNewYearInTable - kFirstTableYear + 1> kNewYearDates{{
    {1, 31}, {2, 19}, {2, 8},  {1, 29}, {2, 16},
    {2, 4},  {1, 25}, {2, 13}, {2, 2},  {1, 22},  // 1900
    {2, 10}, {1, 30}, {2, 18}, {2, 6},  {1, 26},
    {2, 14}, {2, 3},  {1, 23}, {2, 11}, {2, 1},  // 1910
    {2, 20}, {2, 8},  {1, 28}, {2, 16}, {2, 5},
    {1, 24}, {2, 13}, {2, 2},  {1, 23}, {2, 10},  // 1920
    {1, 30}, {2, 17}, {2, 6},  {1, 26}, {2, 14},
    {2, 4},  {1, 24}, {2, 11}, {1, 31}, {2, 19},  // 1930
    {2, 8},  {1, 27}, {2, 15}, {2, 5},  {1, 25},
    {2, 13}, {2, 2},  {1, 22}, {2, 10}, {1, 29},  // 1940
    {2, 17}, {2, 6},  {1, 27}, {2, 14}, {2, 3},
    {1, 24}, {2, 12}, {1, 31}, {2, 18}, {2, 8},  // 1950
    {1, 28}, {2, 15}, {2, 5},  {1, 25}, {2, 13},
    {2, 2},  {1, 21}, {2, 9},  {1, 30}, {2, 17},  // 1960
    {2, 6},  {1, 27}, {2, 15}, {2, 3},  {1, 23},
    {2, 11}, {1, 31}, {2, 18}, {2, 7},  {1, 28},  // 1970
    {2, 16}, {2, 5},  {1, 25}, {2, 13}, {2, 2},
    {2, 20}, {2, 9},  {1, 29}, {2, 17}, {2, 6},  // 1980
    {1, 27}, {2, 15}, {2, 4},  {1, 23}, {2, 10},
    {1, 31}, {2, 19}, {2, 7},  {1, 28}, {2, 16},  // 1990
    {2, 5},  {1, 24}, {2, 12}, {2, 1},  {1, 22},
    {2, 9},  {1, 29}, {2, 18}, {2, 7},  {1, 26},  // 2000
    {2, 14}, {2, 3},  {1, 23}, {2, 10}, {1, 31},
    {2, 19}, {2, 8},  {1, 28}, {2, 16}, {2, 5},  // 2010
    {1, 25}, {2, 12}, {2, 1},  {1, 22}, {2, 10},
    {1, 29}, {2, 17}, {2, 6},  {1, 26}, {2, 13},  // 2020
    {2, 3},  {1, 23}, {2, 11}, {1, 31}, {2, 19},
    {2, 8},  {1, 28}, {2, 15}, {2, 4},  {1, 24},  // 2030
    {2, 12}, {2, 1},  {1, 22}, {2, 10}, {1, 30},
    {2, 17}, {2, 6},  {1, 26}, {2, 14}, {2, 2},  // 2040
    {1, 23}, {2, 11},                            // 2050
}};

// Compares month first, then day, so month 1 day 31 is before month 2 day 1.
bool Before(std::int32_t month, std::int32_t day, MonthDay other) {
  return std::tie(month, day) < std::tie(other.month, other.day);
}

}  // namespace

MonthDay NewYearDate(std::int32_t year) {
  // The index is the year's distance from kFirstTableYear; at() throws std::out_of_range for any
  // year outside the table.
  return kNewYearDates.at(static_cast<std::size_t>(year - kFirstTableYear));
}

std::optional<std::int32_t> ChineseYearFromTable(std::int32_t day, std::int32_t month,
                                                 std::int32_t year) {
  if (year < kFirstTableYear || year > kLastNewYearInTable) return std::nullopt;
  const bool beforeNewYear = Before(month, day, NewYearDate(year));
  // In the last table year, only dates before its New Year are answered; from that day on, the
  // caller computes.
  if (year == kLastNewYearInTable && !beforeNewYear) return std::nullopt;
  // The New Year day itself is not before it: if a year's New Year is month 2 day 6, then 6
  // February gives that year and 5 February gives the year before.
  return beforeNewYear ? year - 1 : year;
}

}  // namespace numchart
