#pragma once

#include <span>
#include <vector>

#include "chart/ChartValues.h"
#include "comparison/CombinedGrid.h"
#include "comparison/ComparedForecast.h"
#include "comparison/ComparedRows.h"
#include "numerology/Forecast.h"
#include "texts/TextLibrary.h"

namespace numchart {

// One person's side: the values the chart shows and the forecast, made for the same year
// of the chart and the same day as the other's.
struct ComparedPerson {
  const ChartValues& values;
  std::span<const ForecastYear> forecast;
};

// Two persons side by side.
struct Comparison {
  std::vector<ComparedRow> rows;
  GridValues combinedGrid;
  std::vector<ComparedYear> forecast;
  std::vector<Interpretation> interpretations;  // the texts on the rows' pairs of numbers
};

Comparison Compare(const ComparedPerson& first, const ComparedPerson& second,
                   const TextLibrary& library);

}  // namespace numchart
