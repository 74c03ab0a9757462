#pragma once

#include <span>
#include <vector>

#include "chart/BackgroundShapes.h"

namespace numchart {

// A closed outline along pixel edges: its corners in drawing order, the last joined back to
// the first. Filled pixels lie on its right (y grows downwards): outer outlines run
// clockwise, holes counter-clockwise.
using Outline = std::vector<PixelPoint>;

// The outlines around a shape of whole pixels, filled by the even-odd rule: every edge
// between a set and an unset pixel once, straight runs joined into one side. Pixels that
// touch at a corner only belong to separate outlines. The outlines come in the order, and
// start at the corner, that Qt's simplified() gives the shape's pixel rows (one rectangle a
// run of a row, rows top down, runs left to right), so that vectors drawn from either agree
// to the byte.
std::vector<Outline> PixelOutlines(std::span<const PixelPoint> pixels);

}  // namespace numchart
