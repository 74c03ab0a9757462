#pragma once

#include <string>

#include "chart/ChartValues.h"
#include "numerology/Forecast.h"

namespace numchart {

// A digit grid as a small table laid out as on the chart, the cells of 3, 6, 9 on top and of
// 1, 4, 7 at the bottom; then its sums, where it has them, each named by its line of digits.
std::string GridTable(const GridValues& grid);

}  // namespace numchart
