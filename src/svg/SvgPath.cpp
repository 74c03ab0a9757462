#include "svg/SvgPath.h"

#include <array>
#include <charconv>
#include <cstddef>

namespace numchart {

std::string SvgNumber(double value) {
  std::array<char, 32> text;
  const auto end = std::to_chars(text.data(), text.data() + text.size(), value).ptr;
  return std::string(text.data(), end);
}

std::string SvgPathData(std::span<const PathStep> steps) {
  std::string data;
  double atX = 0;
  double atY = 0;
  double startX = 0;
  double startY = 0;
  for (std::size_t i = 0; i < steps.size(); ++i) {
    const PathStep& step = steps[i];
    const double dx = step.x - atX;
    const double dy = step.y - atY;
    const bool figureEnds = i + 1 == steps.size() || steps[i + 1].isMove;
    if (step.isMove) {
      data += "m" + SvgNumber(dx) + " " + SvgNumber(dy);
      startX = step.x;
      startY = step.y;
    } else if (step.x == startX && step.y == startY && figureEnds) {
      data += "z";
    } else if (dy == 0) {
      data += "h" + SvgNumber(dx);
    } else if (dx == 0) {
      data += "v" + SvgNumber(dy);
    } else {
      data += "l" + SvgNumber(dx) + " " + SvgNumber(dy);
    }
    atX = step.x;
    atY = step.y;
  }
  return data;
}

}  // namespace numchart
