#pragma once

#include <cstdint>
#include <string>

namespace numchart {

// The text of the Chinese year that begins in calendar year y, for example
// "9-Opica,zem(+) kov(+)" for 1968: animal with its number, element of the year with its
// polarity, fixed element of the animal with the same polarity. It repeats every 60 years.
std::string ChineseYearText(std::int64_t year);

}  // namespace numchart
