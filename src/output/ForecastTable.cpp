#include "output/ForecastTable.h"

#include <algorithm>
#include <string_view>

#include "numerology/ForecastColumns.h"

namespace numchart {
namespace {

constexpr std::string_view kTitle = "Prognoza";
constexpr std::string_view kNone = "-";
constexpr std::size_t kColumnGap = 2;

// The cells joined, each but the last padded to its column's width and the gap.
std::string Line(const std::vector<std::string>& cells, const std::vector<std::size_t>& widths) {
  std::string line;
  for (std::size_t i = 0; i < cells.size(); ++i) {
    line += cells[i];
    if (i + 1 < cells.size()) line.append(widths[i] + kColumnGap - cells[i].size(), ' ');
  }
  return line;
}

}  // namespace

std::vector<std::string> ForecastTableLines(std::span<const ForecastYear> forecast) {
  if (forecast.empty()) return {};
  std::vector<std::vector<std::string>> table(1);
  for (const ForecastColumn& column : kForecastPageColumns) table[0].emplace_back(column.caption);
  for (const ForecastYear& year : forecast) {
    std::vector<std::string>& cells = table.emplace_back();
    for (const ForecastColumn& column : kForecastPageColumns) {
      cells.push_back(CellText(column.cell(year), kNone));
    }
  }
  std::vector<std::size_t> widths(kForecastPageColumns.size(), 0);
  for (const auto& cells : table) {
    for (std::size_t i = 0; i < cells.size(); ++i) widths[i] = std::max(widths[i], cells[i].size());
  }
  std::vector<std::string> lines{std::string(kTitle)};
  for (const auto& cells : table) lines.push_back(Line(cells, widths));
  return lines;
}

}  // namespace numchart
