#pragma once

#include <span>
#include <string>
#include <vector>

#include "chart/RecordingCanvas.h"
#include "document/ChartDocument.h"
#include "run/Run.h"
#include "texts/TextLibrary.h"

namespace numchart {

// The document of a finished run: its texts as typed, its drawing calls, challenge label,
// day and forecast, the messages it gave, and the texts of the library that apply.
ChartDocument DocumentOfRun(const FieldTexts& typed, const RunResult& result,
                            std::span<const RecordingCanvas::Call> calls,
                            std::vector<std::string> messages, const TextLibrary& texts);

}  // namespace numchart
