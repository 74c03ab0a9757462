#pragma once

#include <span>
#include <string>
#include <string_view>

#include "document/ComparisonDocument.h"

namespace numchart {

// The page of two persons side by side: both charts' titles, the messages, the combined grid
// inline as SVG (gridSvg, its document; no figure for none), the actions (HTML: what the front
// end offers to do with the comparison), then the values of both as a table, the combined grid
// as text, both forecasts and the texts on their pairs of numbers.
std::string ComparisonPage(const ComparedCharts& charts, std::span<const std::string> messages,
                           std::string_view gridSvg, std::string_view actions);

}  // namespace numchart
