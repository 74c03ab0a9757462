#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "chart/ChartValues.h"
#include "numerology/ForecastColumns.h"
#include "texts/TextKeys.h"

namespace numchart {

// The one table of a chart's values, a column a value, in the documents' order: the values
// spreadsheet's columns, the JSON's values, the result page's terms, the keys texts are written
// for and their captions all read it. It stands in texts/ because the texts' keys are its
// columns, and every document sits above texts/.

// The part of the chart a column is of: the documents that nest the values group them by it.
enum class ValuePart {
  kRow,
  kLifeCycle,
  kTriangleBase,
  kPinnacle,
  kChallenges,
  kGridTitle,
  kGridCell,
  kGridRed,
  kGridSum,
};

// A grid's cell, red marks or sum: the documents that nest the values show these in the
// grid's own object or table, under its title's column.
constexpr bool InsideAGrid(ValuePart part) {
  return part == ValuePart::kGridCell || part == ValuePart::kGridRed || part == ValuePart::kGridSum;
}

// The value as the chart shows it; nothing where the chart does not show it.
using ValueReading = std::function<std::optional<std::string>(const ChartValues&)>;

struct ValueColumn {
  std::string key;      // "personal_number", "life_cycles_2", "grid2_5"
  std::string caption;  // as the chart writes it, without a colon: "2. mriezka, cislo 5"
  std::string heading;  // in a client's document: "2. mriežka, číslo 5"
  ValuePart part;
  std::size_t grid;  // a grid's column: the grid's number from 1; 0 otherwise
  ValueReading read;
  std::optional<NumberRule> textRule;  // how a text matches the value; nothing: no text explains it
};

std::span<const ValueColumn> ValueColumns();

// The column of that key; nothing for a key of no column.
const ValueColumn* FindValueColumn(std::string_view key);

// "<key>_<n>": the n-th (from 1) of a value that comes several times, "life_cycles_2".
std::string NumberedKey(std::string_view key, std::size_t n);

// "grid<g>_<part>": a column of the g-th grid (from 1), "grid2_5", "grid1_red_5".
std::string GridKey(std::size_t grid, std::string_view part);

// The g-th grid (from 1) of the chart's layout as the chart shows it; nothing when not shown.
const GridValues* ShownGrid(const ChartValues& values, std::size_t grid);

// The key of the texts on a forecast's column is this and the column's key: "forecast_pinnacle".
inline constexpr std::string_view kForecastKeyOpening = "forecast_";

// The forecast's columns a text explains, in the forecast's order.
std::span<const ForecastColumn* const> ForecastColumnsWithTexts();

// The key of the texts on the forecast's column.
std::string ForecastTextKey(const ForecastColumn& column);

// The column of the forecast whose texts are under the key; nothing for any other key.
const ForecastColumn* ForecastColumnOfKey(std::string_view key);

}  // namespace numchart
