#include "comparison/ComparisonJson.h"

#include <string>

namespace numchart {
namespace {

using Json = nlohmann::ordered_json;

Json OrNull(const std::optional<std::string>& text) { return text ? Json(*text) : Json(); }

// Member by member: an initializer list would copy every value once more.
Json RowJson(const ComparedRow& row) {
  Json json = Json::object();
  json["key"] = row.key;
  json["values"] = row.values;
  json["same"] = row.same;
  json["sum"] = OrNull(row.sum);
  json["difference"] = OrNull(row.difference);
  return json;
}

// The cells as one grid's: keys "1" to "9", each the digit's copies, then its zero marks.
Json CombinedGridJson(const GridValues& grid) {
  Json cells = Json::object();
  for (std::size_t digit = 1; digit <= grid.cells.size(); ++digit) {
    cells[std::to_string(digit)] = grid.cells[digit - 1];
  }
  return {{"cells", cells},
          {"column_sums", grid.sums.columns},
          {"row_sums", grid.sums.rows},
          {"diagonal_sums", grid.sums.diagonals}};
}

Json YearJson(const ComparedYear& year) {
  return {{"year", year.year},
          {"ages", year.ages},
          {"yearly_vibrations", year.yearlyVibrations},
          {"growth_tarots", year.growthTarots}};
}

Json InterpretationJson(const Interpretation& text) {
  return {{"key", text.key},     {"value", text.value}, {"matched", text.matched},
          {"title", text.title}, {"text", text.text},   {"source", TextSourceName(text.source)}};
}

template <typename Item, typename Write>
Json ArrayOf(const std::vector<Item>& items, Write write) {
  Json array = Json::array();
  for (const Item& item : items) array.push_back(write(item));
  return array;
}

}  // namespace

nlohmann::ordered_json ComparisonJson(const Comparison& comparison) {
  Json json = Json::object();
  // An ordered object copies its members when it grows: room for all four first.
  json.get_ref<Json::object_t&>().reserve(4);
  json["rows"] = ArrayOf(comparison.rows, RowJson);
  json["combined_grid"] = CombinedGridJson(comparison.combinedGrid);
  json["forecast"] = ArrayOf(comparison.forecast, YearJson);
  json["interpretations"] = ArrayOf(comparison.interpretations, InterpretationJson);
  return json;
}

}  // namespace numchart
