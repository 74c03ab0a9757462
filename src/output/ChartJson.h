#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "chart/ChartValues.h"
#include "chart/RecordingCanvas.h"
#include "numerology/Forecast.h"
#include "run/FieldTable.h"
#include "run/Run.h"
#include "texts/TextLibrary.h"

namespace numchart {

// What the JSON document of a chart holds.
struct ChartDocument {
  FieldTexts input;   // as typed (UTF-8)
  std::string today;  // YYYY-MM-DD, the day the chart is made as of
  ChartValues values;
  std::vector<ForecastYear> forecast;
  std::vector<std::string> messages;            // the run's input messages, UTF-8, in order
  std::vector<Interpretation> interpretations;  // the texts that apply, in the chart's order
};

// The chart's title line, UTF-8 ("7.3.1968 - JAN NOVAK (KRAL)"); "" when it drew none.
std::string TitleLine(const ChartDocument& document);

// The document of a finished run: its texts as typed, its drawing calls, challenge label,
// day and forecast, the messages it gave, and the texts of the library that apply.
ChartDocument DocumentOfRun(const FieldTexts& typed, const RunResult& result,
                            std::span<const RecordingCanvas::Call> calls,
                            std::vector<std::string> messages, const TextLibrary& texts);

// The document as UTF-8 JSON (docs/chart-values.schema.json): keys in a fixed order,
// indented by two blanks, one line break at the end. The one writer for every front end,
// so that the same chart gives the same bytes everywhere.
std::string ChartJson(const ChartDocument& document);

// The answer to texts that were refused: {"error": "<message>"}, with a line break.
std::string RefusalJson(std::string_view message);

}  // namespace numchart
