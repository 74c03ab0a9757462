/*
 * Reads the records of a batch CSV into numbered rows of field texts. The first record is the
 * header. Its cells are trimmed and lower-cased, then each field of kFields, plus the note column,
 * is looked up there once, giving ColumnPlaces. Every later record is then checked against the
 * header's width and copied cell by cell into a BatchRow through those places. Header problems
 * throw UsageError and stop the whole batch. A record of the wrong width only marks its own row
 * with a problem.
 */
#include "cli/BatchTable.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstddef>
#include <iterator>
#include <string_view>

#include "cli/CliErrors.h"

namespace numchart {
namespace {

// A column every batch file must have; the year of the chart may be left out.
constexpr bool IsRequired(const FieldRow& field) { return field.kind != FieldKind::kYearOfChart; }

// Marks an optional column that the header leaves out; no real index reaches the largest size_t.
constexpr std::size_t kNotThere = static_cast<std::size_t>(-1);

// Trims only spaces and lower-cases each byte by the C library's tolower, so "  Day " becomes
// "day" and a cell of spaces alone becomes "".
std::string HeaderName(std::string_view text) {
  const std::size_t first = text.find_first_not_of(' ');
  const std::size_t last = text.find_last_not_of(' ');
  std::string name(first == std::string_view::npos ? "" : text.substr(first, last - first + 1));
  for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return name;
}

// Where each column stands in the records; kNotThere for an optional one left out.
struct ColumnPlaces {
  // Indexed like kFields. Each entry is a cell position or kNotThere.
  std::array<std::size_t, kFields.size()> fields{};
  std::size_t note = kNotThere;
};

// A required name must appear, and no name may appear twice, even an optional one. The position is
// that of the single match.
std::size_t PlaceOf(const std::vector<std::string>& header, std::string_view name, bool required) {
  const auto count = std::ranges::count(header, name);
  if (count == 0 && required) {
    throw UsageError("V hlavicke suboru chyba stlpec " + std::string(name) + "!");
  }
  if (count > 1) throw UsageError("Stlpec " + std::string(name) + " je v hlavicke dvakrat!");
  return count == 0 ? kNotThere
                    : static_cast<std::size_t>(std::ranges::find(header, name) - header.begin());
}

ColumnPlaces PlacesOfColumns(const std::vector<CsvRecord>& records) {
  std::vector<std::string> header;
  // With no records the header stays empty, so the first required field raises UsageError.
  if (!records.empty())
    std::ranges::transform(records.front(), std::back_inserter(header), HeaderName);
  ColumnPlaces places;
  for (std::size_t i = 0; i < kFields.size(); ++i) {
    places.fields[i] = PlaceOf(header, kFields[i].key, IsRequired(kFields[i]));
  }
  places.note = PlaceOf(header, kNoteColumn, false);
  return places;
}

BatchRow RowFrom(const CsvRecord& record, int number, std::size_t headerSize,
                 const ColumnPlaces& places) {
  BatchRow row;
  row.number = number;
  // The width must equal the header's exactly. For example, 7 cells under an 8-column header give
  // "Riadok ma 7 poli namiesto 8!", and the row keeps empty texts.
  if (record.size() != headerSize) {
    row.problem = "Riadok ma " + std::to_string(record.size()) + " poli namiesto " +
                  std::to_string(headerSize) + "!";
    return row;
  }
  for (std::size_t i = 0; i < kFields.size(); ++i) {
    // Only the columns that are present are set, so a left-out optional field keeps its default
    // text.
    if (places.fields[i] != kNotThere) SetText(row.texts, kFields[i], record[places.fields[i]]);
  }
  if (places.note != kNotThere) row.note = record[places.note];
  return row;
}

}  // namespace

std::vector<BatchRow> BatchRowsFrom(const std::vector<CsvRecord>& records) {
  const auto places = PlacesOfColumns(records);
  std::vector<BatchRow> rows;
  // Starts at 1 to skip the header, so the record index is the row number and the first data row
  // is 1.
  for (std::size_t i = 1; i < records.size(); ++i) {
    rows.push_back(RowFrom(records[i], static_cast<int>(i), records.front().size(), places));
  }
  return rows;
}

}  // namespace numchart
