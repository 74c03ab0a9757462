#include "comparison/ComparedForecast.h"

#include <algorithm>

namespace numchart {

std::vector<ComparedYear> CompareForecasts(std::span<const ForecastYear> first,
                                           std::span<const ForecastYear> second) {
  std::vector<ComparedYear> years;
  for (const ForecastYear& a : first) {
    const auto b = std::find_if(second.begin(), second.end(),
                                [&](const ForecastYear& year) { return year.year == a.year; });
    if (b == second.end()) continue;
    years.push_back({a.year,
                     {a.age, b->age},
                     {a.yearlyVibration, b->yearlyVibration},
                     {a.growthTarot, b->growthTarot}});
  }
  return years;
}

}  // namespace numchart
