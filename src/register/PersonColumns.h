#pragma once

#include <array>
#include <string>
#include <string_view>

#include "register/Person.h"
#include "register/RegisterDatabase.h"

namespace numchart {

// The table of persons in both engines.
inline constexpr std::string_view kPersonTable = "numchart_persons";

// The folded texts a person is found by, and the list sorted by.
inline constexpr std::string_view kSearchColumn = "search_text";

// A column of a person after the seven fields named by their keys; every one holds a text.
struct EntryColumn {
  std::string_view name;
  bool unique;  // no two persons share it
};

inline constexpr std::array<EntryColumn, 5> kEntryColumns{{
    {"note", false},
    {"chart_key", true},
    {kSearchColumn, false},
    {"stored_at", false},
    {"changed_at", false},
}};

// "day, month, year, name, birth_surname, hour, place, note, chart_key, ...": the columns
// after the id, in the order of the values below.
std::string PersonColumnList();

// The row of an entry stored now (UTC, ISO 8601): a date never given is NULL.
std::vector<SqlValue> PersonValues(const PersonEntry& entry, const std::string& now);

// "id, day, month, ..., place, note, stored_at, changed_at": what a person is read back from.
std::string PersonReadList();

// The person of a row of PersonReadList.
Person PersonOfRow(const SqlRow& row);

// Now, as the register stores times: "2025-03-07T10:15:00Z".
std::string UtcNow();

}  // namespace numchart
