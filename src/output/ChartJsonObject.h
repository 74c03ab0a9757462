#pragma once

#include <nlohmann/json.hpp>
#include <string>

#include "output/ChartJson.h"

namespace numchart {

// The object ChartJson writes, for documents that hold charts.
nlohmann::ordered_json ChartJsonObject(const ChartDocument& document);

// JSON as every document of the program is written: indented by two blanks, invalid UTF-8
// replaced, one line break at the end.
std::string JsonText(const nlohmann::ordered_json& json);

}  // namespace numchart
