/*
 * Formats register persons in two ways: as a tab-separated listing line and as a CSV file a batch
 * can read back. Both go through Columns, so the fields keep the batch file's order and the note
 * comes last.
 */
#include "cli/PersonListing.h"

#include <array>

#include "cli/BatchTable.h"
#include "cli/CsvWriter.h"
#include "cli/LineEscaping.h"

namespace numchart {
namespace {

// The texts of a person in the batch file's column order, the note last.
std::array<std::string, kPersonFieldCount + 1> Columns(const PersonEntry& entry) {
  std::array<std::string, kPersonFieldCount + 1> columns;
  // The first kPersonFieldCount rows of kFields are the person's fields.
  for (std::size_t i = 0; i < kPersonFieldCount; ++i) columns[i] = TextOf(entry.texts, kFields[i]);
  columns.back() = entry.note;
  return columns;
}

}  // namespace

std::string PersonLine(const Person& person) {
  std::string line = std::to_string(person.id);
  // Each column gets a tab before it; for id 12 the line starts "12\t" and ends with one LF.
  for (const std::string& column : Columns(person.entry)) line += '\t' + LineEscaped(column);
  return line + '\n';
}

std::string PersonsCsv(const std::vector<Person>& persons) {
  std::array<std::string, kPersonFieldCount + 1> header;
  for (std::size_t i = 0; i < kPersonFieldCount; ++i) header[i] = kFields[i].key;
  header.back() = kNoteColumn;
  // The header line is written even when there are no persons.
  std::string csv = CsvLine(header);
  for (const Person& person : persons) csv += CsvLine(Columns(person.entry));
  return csv;
}

}  // namespace numchart
