#pragma once

#include <optional>
#include <string>

#include "run/RunFields.h"

namespace numchart {

inline constexpr const char* kNameWithoutBlankMessage = "Zadane vstupne udaje su chybne!";

// Why the fields cannot go to the calculation, or nothing when they can. The stores of a
// run bound the texts, and the record tags must stay out of the names: a tag in the header
// would be found before its own record and every later reader would take a wrong value.
std::optional<std::string> CheckFields(const RunFields& fields);

}  // namespace numchart
