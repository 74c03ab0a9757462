#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "chart/ChartValues.h"
#include "numerology/Forecast.h"
#include "texts/TextKeys.h"

namespace numchart {

// The one table of the keys: each with where a chart's value under it comes from, nothing
// where the chart does not show it. A key of the chart reads the chart's values, a key of the
// forecast one year of it.
using ChartCell = std::function<std::optional<std::string>(const ChartValues&)>;
using ForecastCell = std::function<std::optional<std::string>(const ForecastYear&)>;

struct KeyColumn {
  TextKey key;
  ChartCell ofChart;
  ForecastCell ofYear;
};

const std::vector<KeyColumn>& KeyColumns();

}  // namespace numchart
