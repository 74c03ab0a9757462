#pragma once

#include <string>
#include <vector>

#include "chart/ChartValues.h"
#include "numerology/Forecast.h"
#include "run/FieldTable.h"
#include "texts/TextMatching.h"

namespace numchart {

// What every front end shows and writes of one chart.
struct ChartDocument {
  FieldTexts input;   // as typed (UTF-8)
  std::string today;  // YYYY-MM-DD, the day the chart is made as of
  ChartValues values;
  std::vector<ForecastYear> forecast;
  std::vector<std::string> messages;            // the run's input messages, UTF-8, in order
  std::vector<Interpretation> interpretations;  // the texts that apply, in the chart's order
};

// The chart's title line, UTF-8 ("7.3.1968 - JAN NOVAK (KRAL)"); "" when it drew none.
std::string TitleLine(const ChartDocument& document);

}  // namespace numchart
