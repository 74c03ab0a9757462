#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "chart/ChartValues.h"
#include "numerology/Forecast.h"
#include "texts/TextKeys.h"

namespace numchart {

// A value a chart shows, under the key texts are written for.
struct ChartTextValue {
  const TextKey* key = nullptr;      // one of TextKeys()
  std::string value;                 // as shown: "7-Skusenost", a grid cell's marks "110" or ""
  std::optional<std::int32_t> year;  // the forecast's year, for the forecast's keys
};

// The chart's values in the order of TextKeys(), then the forecast year by year (within a
// year its yearly vibration, growth tarot and pinnacle). What the chart does not show (a
// blanked grid, a row the run left empty, a year before the first pinnacle) is left out.
std::vector<ChartTextValue> ChartTextValues(const ChartValues& values,
                                            std::span<const ForecastYear> forecast);

}  // namespace numchart
