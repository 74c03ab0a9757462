#pragma once

#include <cstdint>

namespace numchart {

// The numbers of one year of a life, from the day and month of birth and the year.

// The birthday's day and month with the year, reduced to a digit.
std::int32_t YearlyVibration(std::int32_t day, std::int32_t month, std::int32_t year);

// The year with the birthday's day and month, on the tarot scale 0 to 22.
std::int32_t GrowthTarot(std::int32_t day, std::int32_t month, std::int32_t year);

}  // namespace numchart
