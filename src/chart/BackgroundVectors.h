#pragma once

#include <vector>

#include "chart/BackgroundShapes.h"
#include "chart/PixelOutlines.h"

namespace numchart {

// A line one chart pixel wide between the centres of its end pixels.
struct PixelLine {
  PixelPoint from;
  PixelPoint to;
};

// The background as vectors: its lines, and every bitmap shape as the outlines around its
// pixels (one list a caption or symbol).
struct BackgroundVectors {
  std::vector<PixelLine> lines;
  std::vector<std::vector<Outline>> shapes;
};

// Worked out once: tracing the shapes costs more than all the drawing.
const BackgroundVectors& VectorBackground();

}  // namespace numchart
