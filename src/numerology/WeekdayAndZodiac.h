#pragma once

#include <cstdint>

#include "records/RunContext.h"

namespace numchart {

// 1 = Monday to 7 = Sunday by counting days from the turn of 2000/2001, every fourth year a
// leap year (1900 included). Input that failed the date checks can give values outside
// 1 to 7, for which no weekday record is written.
std::int64_t WeekdayOf(std::int32_t day, std::int32_t month, std::int32_t year);

// Appends the weekday record and the record of every zodiac sign that matches the date,
// setting the plant of the sign.
void AppendWeekdayAndZodiac(RunContext& context);

}  // namespace numchart
