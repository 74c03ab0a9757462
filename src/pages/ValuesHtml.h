#pragma once

#include <cstddef>
#include <span>
#include <string>

#include "chart/ChartValues.h"
#include "numerology/Forecast.h"
#include "pages/TextsHtml.h"

namespace numchart {

// The chart's values as text in the chart's order: the captioned rows, the life cycles, the
// triangle, the challenges and the grids as small tables, each value with its text under it
// (a grid's under the grid); parts the chart does not show are left out.
std::string ValuesSection(const ChartValues& values, const PageTexts& texts);

// The title of a forecast's table of that many years: "Prognóza na 9 rokov".
std::string ForecastTitle(std::size_t years);

// The forecast as a table, a year a row; nothing for no years.
std::string ForecastTable(std::span<const ForecastYear> forecast);

}  // namespace numchart
