#pragma once

#include <span>
#include <vector>

#include "chart/RecordingCanvas.h"

namespace numchart {

// The calls that stay visible on the chart: a text or rectangle that a later rectangle
// covers whole (the values under "sl." when there is no birth surname) is gone, though a
// search of the file or a copy from it would still find it. A text's extent is one cell of
// the given size a character.
std::vector<RecordingCanvas::Call> VisibleCalls(std::span<const RecordingCanvas::Call> calls,
                                                int cellWidth, int cellHeight);

}  // namespace numchart
