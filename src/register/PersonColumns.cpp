/*
 * Maps a PersonEntry to and from the person table. PersonColumnList and PersonValues give the
 * written columns and their values in the same order. PersonReadList and PersonOfRow give the read
 * columns and turn a row back into a Person, and UtcNow supplies the time stamps written.
 */
#include "register/PersonColumns.h"

#include <chrono>
#include <ctime>

#include "register/ChartKey.h"
#include "register/SearchFolding.h"

namespace numchart {
namespace {

// The columns of PersonReadList after the id and the fields.
enum ReadColumn : std::size_t { kNote, kStoredAt, kChangedAt };

std::string FieldColumns() {
  std::string list;
  for (std::size_t i = 0; i < kPersonFieldCount; ++i) list += std::string(kFields[i].key) + ", ";
  return list;
}

}  // namespace

std::string PersonColumnList() {
  std::string list = FieldColumns();
  for (const EntryColumn& column : kEntryColumns) list += std::string(column.name) + ", ";
  // Drops the trailing ", " that the loops leave after the last column.
  return list.substr(0, list.size() - 2);
}

std::string PersonReadList() { return "id, " + FieldColumns() + "note, stored_at, changed_at"; }

// Gives one value for each field (NULL when not given), then note, chart key, search text and now
// twice, for stored_at and changed_at. The order matches PersonColumnList.
std::vector<SqlValue> PersonValues(const PersonEntry& entry, const std::string& now) {
  std::vector<SqlValue> values;
  for (std::size_t i = 0; i < kPersonFieldCount; ++i) {
    values.push_back(IsGiven(entry.texts, kFields[i]) ? SqlValue(TextOf(entry.texts, kFields[i]))
                                                      : std::nullopt);
  }
  values.insert(values.end(), {entry.note, ChartKey(entry.texts), SearchTextOf(entry), now, now});
  return values;
}

// The row is id, then each field, then note, stored_at and changed_at. ReadColumn therefore counts
// from 1 + kPersonFieldCount, and a NULL field leaves that text unset.
Person PersonOfRow(const SqlRow& row) {
  Person person;
  person.id = std::stoll(row.at(0).value_or("0"));
  for (std::size_t i = 0; i < kPersonFieldCount; ++i) {
    if (const SqlValue& value = row.at(1 + i)) SetText(person.entry.texts, kFields[i], *value);
  }
  const auto entryColumn = [&](ReadColumn column) {
    return row.at(1 + kPersonFieldCount + column).value_or("");
  };
  person.entry.note = entryColumn(kNote);
  person.storedAt = entryColumn(kStoredAt);
  person.changedAt = entryColumn(kChangedAt);
  return person;
}

std::string UtcNow() {
  const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
  std::tm parts{};
  ::gmtime_r(&now, &parts);
  // The buffer is sized from a sample stamp, terminator included, which fits four-digit years.
  char text[sizeof "2025-03-07T10:15:00Z"];
  std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &parts);
  return text;
}

}  // namespace numchart
