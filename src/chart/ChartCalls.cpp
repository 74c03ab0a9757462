/*
 * Reads the title back from recorded calls: the first text call wins, and its windows-1250 bytes
 * become UTF-8.
 */
#include "chart/ChartCalls.h"

#include <algorithm>

#include "records/Windows1250.h"

namespace numchart {

std::string ChartTitleLine(ChartCalls calls) {
  const auto title = std::find_if(calls.begin(), calls.end(),
                                  [](const RecordingCanvas::Call& call) { return call.isText; });
  if (title == calls.end()) return {};
  return Windows1250ToUtf8(title->text);
}

}  // namespace numchart
