#include "document/ComparisonJson.h"

#include <string>

#include "document/ChartJsonObject.h"
#include "document/JsonParts.h"

namespace numchart {
namespace {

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

// The cells as one grid's (each digit's copies, then its zero marks) and the grid's sums.
Json CombinedGridJson(const GridValues& grid) {
  Json json = {{"cells", GridCellsJson(grid)}};
  AddGridSumsJson(json, grid.sums);
  return json;
}

Json YearJson(const ComparedYear& year) {
  Json json = {{std::string(kComparedYearColumn.key), year.year}};
  for (const ComparedForecastColumn& compared : kComparedForecastColumns) {
    json[std::string(compared.key)] = year.*compared.numbers;
  }
  return json;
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
  json["interpretations"] = InterpretationsJson(comparison.interpretations);
  return json;
}

std::string ComparisonDocumentJson(const ComparedCharts& charts) {
  Json json = Json::object();
  // An ordered object copies its members when it grows: room for both first.
  json.get_ref<Json::object_t&>().reserve(2);
  Json& persons = json["persons"] = Json::array();
  for (const ChartDocument& person : charts.persons) persons.push_back(ChartJsonObject(person));
  json["comparison"] = ComparisonJson(charts.comparison);
  return JsonText(json);
}

}  // namespace numchart
