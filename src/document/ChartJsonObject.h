#pragma once

#include <nlohmann/json.hpp>

#include "document/ChartDocument.h"

namespace numchart {

// The object ChartJson writes, for documents that hold charts.
nlohmann::ordered_json ChartJsonObject(const ChartDocument& document);

}  // namespace numchart
