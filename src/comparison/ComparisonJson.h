#pragma once

#include <nlohmann/json.hpp>

#include "comparison/Comparison.h"

namespace numchart {

// The "comparison" object of a comparison's JSON document (docs/comparison.schema.json):
// rows, combined grid, forecast and pair texts, keys in a fixed order. The persons' own
// documents stand beside it under "persons".
nlohmann::ordered_json ComparisonJson(const Comparison& comparison);

}  // namespace numchart
