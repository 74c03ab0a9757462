#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "run/RunFields.h"

namespace numchart {

inline constexpr const char* kNameWithoutBlankMessage = "Zadane vstupne udaje su chybne!";
inline constexpr const char* kBadYearOfChartMessage = "Chybne zadany rok prognozy!";

// The years a chart can be made for.
inline constexpr int kFirstYearOfChart = 1900;
inline constexpr int kLastYearOfChart = 2200;

// Why the fields cannot go to the calculation, or nothing when they can. The stores of a
// run bound the texts, and the record tags must stay out of the names: a tag in the header
// would be found before its own record and every later reader would take a wrong value.
std::optional<std::string> CheckFields(const RunFields& fields);

// The message refusing a character (UTF-8) of the field with this caption that windows-1250,
// the run's code page, cannot hold.
std::string UnencodableCharacterMessage(std::string_view character, std::string_view caption);

}  // namespace numchart
