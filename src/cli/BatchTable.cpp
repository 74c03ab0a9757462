#include "cli/BatchTable.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstddef>
#include <iterator>
#include <string_view>
#include <variant>

#include "cli/CliErrors.h"

namespace numchart {
namespace {

using DateCell = std::optional<std::string> FieldTexts::*;
using TextCell = std::string FieldTexts::*;

struct Column {
  std::string_view name;
  std::variant<DateCell, TextCell> cell;
};

constexpr std::array<Column, 7> kColumns{{
    {"day", &FieldTexts::day},
    {"month", &FieldTexts::month},
    {"year", &FieldTexts::year},
    {"name", &FieldTexts::name},
    {"birth_surname", &FieldTexts::birthSurname},
    {"hour", &FieldTexts::hour},
    {"place", &FieldTexts::place},
}};

std::string HeaderName(std::string_view text) {
  const std::size_t first = text.find_first_not_of(' ');
  const std::size_t last = text.find_last_not_of(' ');
  std::string name(first == std::string_view::npos ? "" : text.substr(first, last - first + 1));
  for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return name;
}

// Where each column of kColumns stands in the records.
std::array<std::size_t, kColumns.size()> ColumnPlaces(const std::vector<CsvRecord>& records) {
  std::vector<std::string> header;
  if (!records.empty())
    std::ranges::transform(records.front(), std::back_inserter(header), HeaderName);
  std::array<std::size_t, kColumns.size()> places{};
  for (std::size_t i = 0; i < kColumns.size(); ++i) {
    const std::string_view name = kColumns[i].name;
    const auto count = std::ranges::count(header, name);
    if (count == 0) throw UsageError("V hlavicke suboru chyba stlpec " + std::string(name) + "!");
    if (count > 1) throw UsageError("Stlpec " + std::string(name) + " je v hlavicke dvakrat!");
    places[i] = static_cast<std::size_t>(std::ranges::find(header, name) - header.begin());
  }
  return places;
}

BatchRow RowFrom(const CsvRecord& record, int number, std::size_t headerSize,
                 const std::array<std::size_t, kColumns.size()>& places) {
  BatchRow row;
  row.number = number;
  if (record.size() != headerSize) {
    row.problem = "Riadok ma " + std::to_string(record.size()) + " poli namiesto " +
                  std::to_string(headerSize) + "!";
    return row;
  }
  for (std::size_t i = 0; i < kColumns.size(); ++i) {
    const std::string& cell = record[places[i]];
    if (const auto* date = std::get_if<DateCell>(&kColumns[i].cell)) {
      row.texts.*(*date) = cell;
    } else {
      row.texts.*std::get<TextCell>(kColumns[i].cell) = cell;
    }
  }
  return row;
}

}  // namespace

std::vector<BatchRow> BatchRowsFrom(const std::vector<CsvRecord>& records) {
  const auto places = ColumnPlaces(records);
  std::vector<BatchRow> rows;
  for (std::size_t i = 1; i < records.size(); ++i) {
    rows.push_back(RowFrom(records[i], static_cast<int>(i), records.front().size(), places));
  }
  return rows;
}

}  // namespace numchart
