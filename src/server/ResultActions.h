#pragma once

#include <string>

#include "server/ChartRequest.h"

namespace numchart {

// The downloads, PDF first, and "Nový výpočet" as buttons of one POSTed form whose hidden
// fields carry every field given (the second person's among them), the year of the chart and
// the day: a download is what the page shows, and birth data never goes into an address.
std::string ResultActions(const ChartRequest& pinned);

}  // namespace numchart
