#pragma once

#include <span>
#include <string>

namespace numchart {

// One step of a path: a move starts a figure, a line goes on from the point before.
struct PathStep {
  bool isMove;
  double x;
  double y;
};

// The shortest text that reads back as the same number: "23", "0.5"; fixed or scientific,
// whichever is shorter (fixed on a tie), as std::to_chars(first, last, value) writes it, spelled
// out because the browser's standard library lacks that overload.
std::string SvgNumber(double value);

// The steps as the d attribute of an SVG path, in the shortest commands SVG has for them:
// straight steps along an axis as h and v, everything relative to the point before, a figure
// that ends where it started closed by z.
std::string SvgPathData(std::span<const PathStep> steps);

}  // namespace numchart
