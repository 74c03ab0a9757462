/*
 * Assembles a chart document from a finished run, reading its values back from the recorded
 * drawing calls.
 */
#include "document/DocumentOfRun.h"

#include <utility>

namespace numchart {

ChartDocument DocumentOfRun(const FieldTexts& typed, const RunResult& result,
                            std::span<const RecordingCanvas::Call> calls,
                            std::vector<std::string> messages, const TextLibrary& texts) {
  ChartDocument document{typed,           result.day,          ValuesOfChart(calls, result.label),
                         result.forecast, std::move(messages), {}};
  // Texts are matched against the document's own values and forecast, so this can only run after
  // those are set.
  document.interpretations = InterpretChart(document.values, document.forecast, texts);
  return document;
}

}  // namespace numchart
