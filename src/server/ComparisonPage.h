#pragma once

#include <string>
#include <vector>

#include "document/ComparisonDocument.h"
#include "server/ChartRequest.h"

namespace numchart {

// The page of two persons side by side, their day pinned as on the result page: both
// charts' titles, the messages, the combined grid inline as SVG, the downloads of the
// comparison and "Novy vypocet", then the values of both as a table, the combined grid as
// text, both forecasts and the texts on their pairs of numbers.
std::string ComparisonPage(const ChartRequest& pinned, const ComparedCharts& charts,
                           const std::vector<std::string>& messages);

}  // namespace numchart
