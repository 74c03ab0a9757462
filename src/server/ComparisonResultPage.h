#pragma once

#include <string>
#include <vector>

#include "document/ComparisonDocument.h"
#include "server/ChartRequest.h"

namespace numchart {

// The comparison's page with the day pinned as on the result page: the downloads of the
// comparison and "Nový výpočet" as buttons of a POSTed form.
std::string ComparisonResultPage(const ChartRequest& pinned, const ComparedCharts& charts,
                                 const std::vector<std::string>& messages);

}  // namespace numchart
