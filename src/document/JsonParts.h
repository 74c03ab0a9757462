#pragma once

#include <nlohmann/json.hpp>
#include <span>
#include <string>

#include "chart/ChartValues.h"
#include "texts/TextMatching.h"

namespace numchart {

// The objects the chart's and the comparison's JSON documents have in common, written once so
// that a text or a grid reads the same in both.

// Every document keeps its keys in the order they are written.
using Json = nlohmann::ordered_json;

// The texts that apply, each {"key", "value", "matched", "title", "text", "source"}; the
// forecast's carry no year: they follow the forecast's order.
Json InterpretationsJson(std::span<const Interpretation> interpretations);

// A grid's cells, keys "1" to "9", each the digit's marks in drawing order.
Json GridCellsJson(const GridValues& grid);

// Adds the grid's "column_sums", "row_sums" and "diagonal_sums".
void AddGridSumsJson(Json& json, const GridSums& sums);

// JSON as every document of the program is written: indented by two blanks, invalid UTF-8
// replaced, one line break at the end.
std::string JsonText(const Json& json);

}  // namespace numchart
