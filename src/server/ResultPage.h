#pragma once

#include <string>

#include "server/ChartRequest.h"
#include "server/WebChart.h"

namespace numchart {

// The page of a chart whose day is pinned, so that the page and every download show the same
// chart: the chart inline as SVG, "Uskalia: ...", the run's messages, the downloads and
// "Novy vypocet" as buttons of a POSTed form (birth data never goes into an address), then
// the values of the chart as text and the forecast, each value with its text.
std::string ResultPage(const ChartRequest& pinned, const WebChart& chart);

}  // namespace numchart
