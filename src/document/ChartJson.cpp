#include "document/ChartJson.h"

#include <nlohmann/json.hpp>
#include <optional>
#include <variant>

#include "chart/ValueRows.h"
#include "document/ChartJsonObject.h"
#include "document/JsonParts.h"
#include "numerology/ForecastColumns.h"
#include "run/FieldTexts.h"
#include "texts/ValueColumns.h"

namespace numchart {
namespace {

// The text the run takes: a date after its normalisation, nothing for a date never given
// or for no year of the chart.
Json InputOf(const FieldTexts& texts) {
  Json input = Json::object();
  for (const FieldRow& field : kFields) {
    const std::string text = TextOf(texts, field);
    switch (field.kind) {
      case FieldKind::kDate:
        input[field.key] = IsGiven(texts, field) ? Json(NormaliseDateText(text)) : Json();
        break;
      case FieldKind::kText:
        input[field.key] = text;
        break;
      case FieldKind::kYearOfChart:
        input[field.key] = text.empty() ? Json() : Json(text);
        break;
    }
  }
  return input;
}

Json GridJson(const GridValues& grid) {
  Json red = Json::object();
  for (std::size_t digit = 1; digit <= grid.red.size(); ++digit) {
    red[std::to_string(digit)] = grid.red[digit - 1];
  }
  Json json = {{"title", grid.title}, {"cells", GridCellsJson(grid)}, {"red", std::move(red)}};
  if (grid.hasSums) AddGridSumsJson(json, grid.sums);
  return json;
}

// The values nested as the schema has them: the rows by key, then the life cycles, the
// triangle and its pinnacles, the challenges, the grids shown. The triangle and the challenges
// are "" where the chart draws none.
struct NestedValues {
  Json json = Json::object();
  Json lifeCycles = Json::array();
  Json triangle = Json::object();
  Json pinnacles = Json::array();
  std::string challenges;
  Json grids = Json::array();

  void Add(const ValueColumn& column, const ChartValues& values) {
    if (InsideAGrid(column.part)) return;
    std::optional<std::string> value = column.read(values);
    switch (column.part) {
      case ValuePart::kRow:
        if (value) json[column.key] = std::move(*value);
        break;
      case ValuePart::kLifeCycle:
        if (value) lifeCycles.push_back(std::move(*value));
        break;
      case ValuePart::kTriangleBase:
        triangle[column.key] = value.value_or("");
        break;
      case ValuePart::kPinnacle:
        pinnacles.push_back(value.value_or(""));
        break;
      case ValuePart::kChallenges:
        challenges = value.value_or("");
        break;
      case ValuePart::kGridTitle:
        if (value) grids.push_back(GridJson(*ShownGrid(values, column.grid)));
        break;
      case ValuePart::kGridCell:
      case ValuePart::kGridRed:
      case ValuePart::kGridSum:
        break;
    }
  }

  Json Done() && {
    triangle[kPinnaclesKey] = std::move(pinnacles);
    json[kLifeCyclesName.key] = std::move(lifeCycles);
    json[kTriangleName.key] = std::move(triangle);
    json[kChallengesName.key] = std::move(challenges);
    json[kGridsName.key] = std::move(grids);
    return std::move(json);
  }
};

Json ValuesJson(const ChartValues& values) {
  NestedValues nested;
  for (const ValueColumn& column : ValueColumns()) nested.Add(column, values);
  return std::move(nested).Done();
}

// A number, a text, or null for nothing.
struct CellJson {
  Json operator()(std::monostate) const { return Json(); }
  Json operator()(std::int32_t number) const { return Json(number); }
  Json operator()(const std::string& text) const { return Json(text); }
};

Json ForecastJson(const std::vector<ForecastYear>& forecast) {
  Json json = Json::array();
  for (const ForecastYear& year : forecast) {
    Json& entry = json.emplace_back(Json::object());
    for (const ForecastColumn& column : kForecastColumns) {
      entry[column.key] = std::visit(CellJson{}, column.cell(year));
    }
  }
  return json;
}

}  // namespace

nlohmann::ordered_json ChartJsonObject(const ChartDocument& document) {
  Json json = Json::object();
  // An ordered object copies its members when it grows: room for all six first.
  json.get_ref<Json::object_t&>().reserve(6);
  json["input"] = InputOf(document.input);
  json["today"] = document.today;
  json["values"] = ValuesJson(document.values);
  json["forecast"] = ForecastJson(document.forecast);
  json["messages"] = document.messages;
  json["interpretations"] = InterpretationsJson(document.interpretations);
  return json;
}

std::string ChartJson(const ChartDocument& document) { return JsonText(ChartJsonObject(document)); }

std::string RefusalJson(std::string_view message) {
  return JsonText(Json{{"error", std::string(message)}});
}

}  // namespace numchart
