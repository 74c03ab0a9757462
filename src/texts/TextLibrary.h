#pragma once

#include <span>
#include <vector>

#include "chart/ChartValues.h"
#include "numerology/Forecast.h"
#include "texts/TextMatching.h"
#include "texts/TextSet.h"

namespace numchart {

// The texts a run's documents draw on: the practitioner's own (from the register or a file)
// and the shipped ones. Every front end hands one of these to the writers.
struct TextLibrary {
  TextSet own;
  TextSet shipped;
};

// The texts that apply to a chart's values and forecast, in the chart's order.
std::vector<Interpretation> InterpretChart(const ChartValues& values,
                                           std::span<const ForecastYear> forecast,
                                           const TextLibrary& library);

}  // namespace numchart
