#pragma once

#include <string>
#include <string_view>

#include "document/ChartDocument.h"

namespace numchart {

// The document as UTF-8 JSON (docs/chart-values.schema.json): keys in a fixed order,
// indented by two blanks, one line break at the end. The one writer for every front end,
// so that the same chart gives the same bytes everywhere.
std::string ChartJson(const ChartDocument& document);

// The answer to texts that were refused: {"error": "<message>"}, with a line break.
std::string RefusalJson(std::string_view message);

}  // namespace numchart
