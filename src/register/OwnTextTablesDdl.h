#pragma once

#include <string>
#include <string_view>

#include "register/PersonTableDdl.h"

namespace numchart {

// The practitioner's own interpretation texts, one a key and value, beside the persons.
inline constexpr std::string_view kOwnTextsTable = "numchart_texts";

// What the practitioner sets once for every report, by name ("practitioner_header").
inline constexpr std::string_view kSettingsTable = "numchart_settings";

// "CREATE TABLE numchart_texts (key, value, title, text, one of a key and value);
// CREATE TABLE numchart_settings (name, value);": the tables a register gained beside the
// persons with the own texts.
std::string OwnTextTablesDdl(const SqlDialect& dialect);

}  // namespace numchart
