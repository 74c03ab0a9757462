#pragma once

#include <string>
#include <string_view>

#include "chart/ChartValues.h"
#include "numerology/Forecast.h"

namespace numchart {

// A digit grid as a small table under its heading (the grid's title as a document writes it),
// laid out as on the chart, the cells of 3, 6, 9 on top and of 1, 4, 7 at the bottom; then its
// sums, where it has them, each named by its line of digits; then `below` (HTML), what the page
// says of the grid's cells.
std::string GridTable(const GridValues& grid, std::string_view heading, std::string_view below);

}  // namespace numchart
