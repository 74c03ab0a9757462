#pragma once

#include <nlohmann/json.hpp>
#include <string>

#include "comparison/Comparison.h"
#include "document/ComparisonDocument.h"

namespace numchart {

// The "comparison" object of a comparison's JSON document (docs/comparison.schema.json):
// rows, combined grid, forecast and pair texts, keys in a fixed order. The persons' own
// documents stand beside it under "persons".
nlohmann::ordered_json ComparisonJson(const Comparison& comparison);

// {"persons": [<first>, <second>], "comparison": {...}} as UTF-8 JSON
// (docs/comparison.schema.json): each person's object exactly as ChartJson writes it, keys in
// a fixed order, indented by two blanks, one line break at the end.
std::string ComparisonDocumentJson(const ComparedCharts& charts);

}  // namespace numchart
