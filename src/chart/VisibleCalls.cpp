/*
 * A call's visibility depends only on the rectangles drawn after it. Texts never hide anything,
 * and a partial overlap keeps the call. Each call is checked against all the calls that follow it.
 */
#include "chart/VisibleCalls.h"

#include <algorithm>

namespace numchart {
namespace {

// Right and bottom excluded.
struct Extent {
  int left, top, right, bottom;

  bool Contains(const Extent& other) const {
    // Equal edges count as contained, so a later rectangle of exactly the same extent hides the
    // earlier one.
    return left <= other.left && top <= other.top && other.right <= right && other.bottom <= bottom;
  }
};

Extent ExtentOf(const RecordingCanvas::Call& call, int cellWidth, int cellHeight) {
  if (!call.isText) return {call.x, call.y, call.right, call.bottom};
  // The width is per byte: "12" with cell width 7 spans 14 pixels.
  const int width = cellWidth * static_cast<int>(call.text.size());
  return {call.x, call.y, call.x + width, call.y + cellHeight};
}

}  // namespace

std::vector<RecordingCanvas::Call> VisibleCalls(std::span<const RecordingCanvas::Call> calls,
                                                int cellWidth, int cellHeight) {
  std::vector<RecordingCanvas::Call> visible;
  for (auto call = calls.begin(); call != calls.end(); ++call) {
    const Extent extent = ExtentOf(*call, cellWidth, cellHeight);
    const bool covered =
        std::any_of(call + 1, calls.end(), [&](const RecordingCanvas::Call& later) {
          return !later.isText && ExtentOf(later, cellWidth, cellHeight).Contains(extent);
        });
    if (!covered) visible.push_back(*call);
  }
  return visible;
}

}  // namespace numchart
