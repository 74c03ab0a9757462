#pragma once

#include <span>
#include <string>

#include "chart/RecordingCanvas.h"

namespace numchart {

// The drawing calls of one run, in order.
using ChartCalls = std::span<const RecordingCanvas::Call>;

// The chart's title line, the first text its run drew, in UTF-8; empty when it drew none.
std::string ChartTitleLine(ChartCalls calls);

}  // namespace numchart
