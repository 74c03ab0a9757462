#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "numerology/Forecast.h"

namespace numchart {

// One year of two persons' forecasts, the first person's numbers first.
struct ComparedYear {
  std::int32_t year = 0;
  std::array<std::int32_t, 2> ages{};
  std::array<std::int32_t, 2> yearlyVibrations{};
  std::array<std::int32_t, 2> growthTarots{};
  friend bool operator==(const ComparedYear&, const ComparedYear&) = default;
};

// The years both forecasts hold, in the first one's order.
std::vector<ComparedYear> CompareForecasts(std::span<const ForecastYear> first,
                                           std::span<const ForecastYear> second);

}  // namespace numchart
