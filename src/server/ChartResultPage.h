#pragma once

#include <string>

#include "server/ChartRequest.h"
#include "server/WebChart.h"

namespace numchart {

// The page of a chart whose day is pinned, so that the page and every download show the same
// chart: the result page with the downloads and "Nový výpočet" as buttons of a POSTed form
// (birth data never goes into an address).
std::string ChartResultPage(const ChartRequest& pinned, const WebChart& chart);

}  // namespace numchart
