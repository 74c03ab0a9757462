#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "chart/ChartValues.h"
#include "numerology/Forecast.h"
#include "texts/TextKeys.h"

namespace numchart {

// The one table of the keys: each with where a chart's value under it comes from, nothing
// where the chart does not show it. A key of the chart reads the chart's values, a key of the
// forecast one year of it; a key of two persons' numbers has neither.
using ChartValueOf = std::function<std::optional<std::string>(const ChartValues&)>;
using YearValueOf = std::function<std::optional<std::string>(const ForecastYear&)>;

struct KeyColumn {
  TextKey key;
  ChartValueOf ofChart;
  YearValueOf ofYear;
};

const std::vector<KeyColumn>& KeyColumns();

// A forecast's key is this and the key of the forecast's column: "forecast_pinnacle".
inline constexpr std::string_view kForecastKeyOpening = "forecast_";

}  // namespace numchart
