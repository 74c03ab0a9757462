#pragma once

#include <span>
#include <string>
#include <string_view>

#include "document/ChartDocument.h"

namespace numchart {

// What the result page shows of a chart, wherever it was made.
struct ChartResult {
  std::string_view svg;                   // the chart's SVG document
  std::string_view label;                 // "Uskalia: 4,1,3,3", UTF-8
  std::span<const std::string> messages;  // UTF-8, in the order the run gave them
  const ChartDocument& document;
};

// The page of a chart: the chart inline as SVG, "Uskalia: ...", the run's messages, the
// actions (HTML: what the front end offers to do with the chart), then the values of the chart
// as text and the forecast, each value with its text.
std::string ResultPage(const ChartResult& chart, std::string_view actions);

}  // namespace numchart
