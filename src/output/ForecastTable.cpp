#include "output/ForecastTable.h"

#include <algorithm>
#include <array>
#include <functional>
#include <string_view>

namespace numchart {
namespace {

constexpr std::string_view kTitle = "Prognoza";
constexpr std::string_view kNone = "-";
constexpr std::size_t kColumnGap = 2;

struct ForecastColumn {
  std::string_view name;
  std::function<std::string(const ForecastYear&)> text;
};

const std::array<ForecastColumn, 6>& Columns() {
  static const std::array<ForecastColumn, 6> columns{{
      {"Rok", [](const ForecastYear& y) { return std::to_string(y.year); }},
      {"Vek", [](const ForecastYear& y) { return std::to_string(y.age); }},
      {"Rocna vibracia", [](const ForecastYear& y) { return std::to_string(y.yearlyVibration); }},
      {"Tarot rastu", [](const ForecastYear& y) { return std::to_string(y.growthTarot); }},
      {"Obdobie",
       [](const ForecastYear& y) {
         return y.period ? std::to_string(*y.period) : std::string(kNone);
       }},
      {"Vrchol", [](const ForecastYear& y) { return y.pinnacle.value_or(std::string(kNone)); }},
  }};
  return columns;
}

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
  for (const ForecastColumn& column : Columns()) table[0].emplace_back(column.name);
  for (const ForecastYear& year : forecast) {
    std::vector<std::string>& cells = table.emplace_back();
    for (const ForecastColumn& column : Columns()) cells.push_back(column.text(year));
  }
  std::vector<std::size_t> widths(Columns().size(), 0);
  for (const auto& cells : table) {
    for (std::size_t i = 0; i < cells.size(); ++i) widths[i] = std::max(widths[i], cells[i].size());
  }
  std::vector<std::string> lines{std::string(kTitle)};
  for (const auto& cells : table) lines.push_back(Line(cells, widths));
  return lines;
}

}  // namespace numchart
