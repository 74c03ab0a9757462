/*
 * Lays out the forecast as plain text lines: a title, a row of column names, then one row a year.
 * Each column is padded to its widest cell, names included, with widths counted in characters so
 * the columns line up in a fixed-pitch font.
 */
#include "output/ForecastTable.h"

#include <algorithm>
#include <optional>
#include <string_view>

#include "numerology/ForecastColumns.h"
#include "records/Utf8.h"

namespace numchart {
namespace {

constexpr std::string_view kNone = "-";
constexpr std::size_t kColumnGap = 2;

// A cell's width in the fixed-pitch font: its characters, not its bytes ("Ročná").
std::size_t Width(const std::string& cell) {
  const std::optional<std::u32string> characters = Utf8CodePoints(cell);
  // Text that is not valid UTF-8 falls back to its byte count.
  return characters ? characters->size() : cell.size();
}

// The cells joined, each but the last padded to its column's width and the gap.
std::string Line(const std::vector<std::string>& cells, const std::vector<std::size_t>& widths) {
  std::string line;
  for (std::size_t i = 0; i < cells.size(); ++i) {
    line += cells[i];
    // The padding is the column width plus the gap minus this cell's own width: in a column 5
    // wide, "Rok" gets 5 + 2 - 3 = 4 spaces. The last cell is never padded, so no line ends in
    // blanks.
    if (i + 1 < cells.size()) line.append(widths[i] + kColumnGap - Width(cells[i]), ' ');
  }
  return line;
}

}  // namespace

std::vector<std::string> ForecastTableLines(std::span<const ForecastYear> forecast,
                                            Wording wording) {
  if (forecast.empty()) return {};
  std::vector<std::vector<std::string>> table(1);
  for (const ForecastColumn& column : kForecastPageColumns) {
    table[0].emplace_back(NameIn(column, wording));
  }
  for (const ForecastYear& year : forecast) {
    std::vector<std::string>& cells = table.emplace_back();
    for (const ForecastColumn& column : kForecastPageColumns) {
      cells.push_back(CellText(column.cell(year), kNone));
    }
  }
  // Widths start at 0 and grow over every row, the header row included.
  std::vector<std::size_t> widths(kForecastPageColumns.size(), 0);
  for (const auto& cells : table) {
    for (std::size_t i = 0; i < cells.size(); ++i) widths[i] = std::max(widths[i], Width(cells[i]));
  }
  std::vector<std::string> lines{std::string(NameIn(kForecastTitle, wording))};
  for (const auto& cells : table) lines.push_back(Line(cells, widths));
  return lines;
}

}  // namespace numchart
