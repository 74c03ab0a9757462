#pragma once

#include <optional>
#include <string>

#include "run/RunFields.h"

namespace numchart {

// The texts of the window's fields as a person typed them (UTF-8).
struct FieldTexts {
  std::optional<std::string> day, month, year;  // left out: a field never focused
  std::string name, birthSurname, hour, place;
};

// How a message names the date fields: the options on the command line, the columns of a
// batch file.
struct DateFieldNames {
  const char* day;
  const char* month;
  const char* year;
};

inline constexpr DateFieldNames kDateOptions{"Volba --day", "Volba --month", "Volba --year"};
inline constexpr DateFieldNames kDateColumns{"Stlpec day", "Stlpec month", "Stlpec year"};

// Leading zeros dropped and an empty text made "0", as on leaving a date field. The text
// holds digits only.
std::string NormaliseDateText(const std::string& digits);

// The fields as a run takes them: date texts normalised as on leaving their field, every
// text in windows-1250. Throws UsageError for a date that is not digits only and
// RefusedInput naming a character windows-1250 cannot hold.
RunFields ToRunFields(const FieldTexts& texts, const DateFieldNames& names);

}  // namespace numchart
