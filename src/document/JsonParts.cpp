/*
 * Writes the JSON pieces that the chart and comparison documents share, plus their final text
 * form. Each builder fills an ordered object, so keys come out in the order they are set here.
 */
#include "document/JsonParts.h"

namespace numchart {
namespace {

constexpr int kIndent = 2;

}  // namespace

Json InterpretationsJson(std::span<const Interpretation> interpretations) {
  Json json = Json::array();
  for (const Interpretation& text : interpretations) {
    // Keys are written in this fixed order, and the source is written as its name.
    json.push_back({{"key", text.key},
                    {"value", text.value},
                    {"matched", text.matched},
                    {"title", text.title},
                    {"text", text.text},
                    {"source", TextSourceName(text.source)}});
  }
  return json;
}

Json GridCellsJson(const GridValues& grid) {
  Json json = Json::object();
  // Keys count from 1 while the cells are indexed from 0.
  for (std::size_t digit = 1; digit <= grid.cells.size(); ++digit) {
    json[std::to_string(digit)] = grid.cells[digit - 1];
  }
  return json;
}

// Adds to the caller's object, so these keys come after any it already holds.
void AddGridSumsJson(Json& json, const GridSums& sums) {
  json["column_sums"] = sums.columns;
  json["row_sums"] = sums.rows;
  json["diagonal_sums"] = sums.diagonals;
}

std::string JsonText(const Json& json) {
  // ensure_ascii false keeps UTF-8 as it is, and the replace handler writes invalid bytes as
  // U+FFFD instead of throwing.
  return json.dump(kIndent, ' ', false, Json::error_handler_t::replace) + "\n";
}

}  // namespace numchart
