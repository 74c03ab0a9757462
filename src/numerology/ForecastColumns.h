#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

#include "numerology/Forecast.h"
#include "records/Wording.h"

namespace numchart {

// A cell of the forecast: a number, a text, or nothing (the period and its pinnacle in a
// year before the first period of life).
using ForecastCell = std::variant<std::monostate, std::int32_t, std::string>;

struct ForecastColumn {
  std::string_view key;      // in the JSON document and the spreadsheet
  std::string_view caption;  // on the chart's printed forecast and in the window
  std::string_view heading;  // in the client's documents: the report, the sheets, the web pages
  ForecastCell (*cell)(const ForecastYear&);
};

// The forecast's title over its table and before its texts' headings.
inline constexpr Words kForecastTitle{"Prognoza", "Prognóza"};

// The columns in the documents' order.
inline constexpr std::array<ForecastColumn, 6> kForecastColumns{{
    {"year", "Rok", "Rok", [](const ForecastYear& y) -> ForecastCell { return y.year; }},
    {"yearly_vibration", "Rocna vibracia", "Ročná vibrácia",
     [](const ForecastYear& y) -> ForecastCell { return y.yearlyVibration; }},
    {"growth_tarot", "Tarot rastu", "Tarot rastu",
     [](const ForecastYear& y) -> ForecastCell { return y.growthTarot; }},
    {"age", "Vek", "Vek", [](const ForecastYear& y) -> ForecastCell { return y.age; }},
    {"period", "Obdobie", "Obdobie",
     [](const ForecastYear& y) -> ForecastCell {
       if (!y.period) return {};
       return *y.period;
     }},
    {"pinnacle", "Vrchol", "Vrchol",
     [](const ForecastYear& y) -> ForecastCell {
       if (!y.pinnacle) return {};
       return *y.pinnacle;
     }},
}};

// The column of that key; a key of no column does not compile where a constant is asked for.
constexpr const ForecastColumn& ForecastColumnKeyed(std::string_view key) {
  for (const ForecastColumn& column : kForecastColumns) {
    if (column.key == key) return column;
  }
  throw "no forecast column of that key";
}

// The columns as the printed page and the result page show them, the age beside the year.
inline constexpr std::array<ForecastColumn, kForecastColumns.size()> kForecastPageColumns{
    kForecastColumns[0], kForecastColumns[3], kForecastColumns[1],
    kForecastColumns[2], kForecastColumns[4], kForecastColumns[5],
};

// The cell as text; `none` for nothing.
std::string CellText(const ForecastCell& cell, std::string_view none);

}  // namespace numchart
