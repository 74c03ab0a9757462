/*
 * Builds the chart's JSON document from a finished run and writes it out. DocumentOfRun gathers
 * the values read back from the drawing calls, the forecast, the messages and the matching texts.
 * ChartJsonObject turns each part into ordered JSON through the helpers here, and JsonText
 * serialises the result. An ordered object keeps its keys in insertion order, so the order of the
 * assignments fixes the order of the output.
 */
#include "output/ChartJson.h"

#include <nlohmann/json.hpp>
#include <utility>
#include <variant>

#include "chart/ValueRows.h"
#include "numerology/ForecastColumns.h"
#include "output/ChartJsonObject.h"
#include "run/FieldTexts.h"

namespace numchart {
namespace {

using Json = nlohmann::ordered_json;

// Two blanks per level of nesting.
constexpr int kIndent = 2;

// The text the run takes: a date after its normalisation, nothing for a date never given
// or for no year of the chart.
Json InputOf(const FieldTexts& texts) {
  Json input = Json::object();
  // Every field of the table gets a key, so each chart's input has the same keys; an absent value
  // is null rather than a missing key.
  for (const FieldSpec& field : kFields) {
    const std::string text = TextOf(texts, field);
    switch (field.kind) {
      case FieldKind::kDate:
        // A date not given is null, not the normalised form of its empty text.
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

// Keys "1" to "9", one a digit.
template <typename Value>
Json ByDigit(const std::array<Value, 9>& values) {
  Json json = Json::object();
  // Digit 1 is stored at index 0, so digit 9 is values[8].
  for (std::size_t digit = 1; digit <= values.size(); ++digit) {
    json[std::to_string(digit)] = values[digit - 1];
  }
  return json;
}

Json GridJson(const GridValues& grid) {
  Json json = {{"title", grid.title}, {"cells", ByDigit(grid.cells)}, {"red", ByDigit(grid.red)}};
  // The sum keys appear only for grids that carry sums, so a reader must treat them as optional.
  if (grid.hasSums) {
    json["column_sums"] = grid.sums.columns;
    json["row_sums"] = grid.sums.rows;
    json["diagonal_sums"] = grid.sums.diagonals;
  }
  return json;
}

Json ValuesJson(const ChartValues& values) {
  Json json = Json::object();
  // Each row is stored under its own key; a later row with the same key replaces the earlier one.
  for (const RowValue& row : values.rows) json[row.key] = row.text;
  json[kLifeCyclesName.key] = values.lifeCycles;
  json[kTriangleName.key] = {{kTriangleBaseNames[0].key, values.triangle.monthBase},
                             {kTriangleBaseNames[1].key, values.triangle.dayBase},
                             {kTriangleBaseNames[2].key, values.triangle.yearBase},
                             {kPinnaclesKey, values.triangle.pinnacles}};
  json[kChallengesName.key] = values.challenges;
  // The reference returned by the assignment lets the grids be appended in place inside the
  // object.
  Json& grids = json[kGridsName.key] = Json::array();
  for (const GridValues& grid : values.grids) grids.push_back(GridJson(grid));
  return json;
}

// A number, a text, or null for nothing.
struct CellJson {
  // For std::visit: each kind of forecast cell maps to one JSON kind, and monostate maps to null.
  Json operator()(std::monostate) const { return Json(); }
  Json operator()(std::int32_t number) const { return Json(number); }
  Json operator()(const std::string& text) const { return Json(text); }
};

Json ForecastJson(const std::vector<ForecastYear>& forecast) {
  Json json = Json::array();
  for (const ForecastYear& year : forecast) {
    // emplace_back returns the new entry, so each year's columns are filled in place, their keys
    // in the column table's order.
    Json& entry = json.emplace_back(Json::object());
    for (const ForecastColumn& column : kForecastColumns) {
      entry[column.key] = std::visit(CellJson{}, column.cell(year));
    }
  }
  return json;
}

// The forecast's texts carry no year: they follow the forecast's order, a year's after the
// year before's.
Json InterpretationsJson(const std::vector<Interpretation>& interpretations) {
  Json json = Json::array();
  for (const Interpretation& text : interpretations) {
    // The source is written as the name TextSourceName gives it.
    json.push_back({{"key", text.key},
                    {"value", text.value},
                    {"matched", text.matched},
                    {"title", text.title},
                    {"text", text.text},
                    {"source", TextSourceName(text.source)}});
  }
  return json;
}

}  // namespace

std::string TitleLine(const ChartDocument& document) {
  const std::string* title = document.values.Row("title");
  // A chart without a title row gives an empty text rather than an error.
  return title ? *title : std::string();
}

ChartDocument DocumentOfRun(const FieldTexts& typed, const RunResult& result,
                            std::span<const RecordingCanvas::Call> calls,
                            std::vector<std::string> messages, const TextLibrary& texts) {
  // The interpretations start empty; they are filled next because they need the values and
  // forecast already in the document.
  ChartDocument document{typed,           result.day,          ValuesOfChart(calls, result.label),
                         result.forecast, std::move(messages), {}};
  document.interpretations = InterpretChart(document.values, document.forecast, texts);
  return document;
}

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

std::string JsonText(const nlohmann::ordered_json& json) {
  // The arguments are an indent of two blanks and non-ASCII text kept as UTF-8 rather than
  // escaped. Invalid UTF-8 is replaced instead of making dump throw.
  return json.dump(kIndent, ' ', false, Json::error_handler_t::replace) + "\n";
}

std::string ChartJson(const ChartDocument& document) { return JsonText(ChartJsonObject(document)); }

// The message is copied into a std::string to build an object with one key.
std::string RefusalJson(std::string_view message) {
  return JsonText(Json{{"error", std::string(message)}});
}

}  // namespace numchart
