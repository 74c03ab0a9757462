/*
 * Pairs two chart documents with their comparison and writes the pair as one JSON object:
 * "persons" first, then "comparison".
 */
#include "output/ComparedCharts.h"

#include <utility>

#include "comparison/ComparisonJson.h"
#include "output/ChartJsonObject.h"

namespace numchart {

ComparedCharts CompareCharts(ChartDocument first, ChartDocument second,
                             const TextLibrary& library) {
  // Compare reads only each chart's values and forecast, and it runs before the documents are
  // moved into the result.
  Comparison comparison =
      Compare({first.values, first.forecast}, {second.values, second.forecast}, library);
  return {{std::move(first), std::move(second)}, std::move(comparison)};
}

std::string ComparisonDocumentJson(const ComparedCharts& charts) {
  nlohmann::ordered_json json = nlohmann::ordered_json::object();
  // An ordered object copies its members when it grows: room for both first.
  json.get_ref<nlohmann::ordered_json::object_t&>().reserve(2);
  nlohmann::ordered_json& persons = json["persons"] = nlohmann::ordered_json::array();
  for (const ChartDocument& person : charts.persons) persons.push_back(ChartJsonObject(person));
  json["comparison"] = ComparisonJson(charts.comparison);
  return JsonText(json);
}

}  // namespace numchart
