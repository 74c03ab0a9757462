#pragma once

#include <span>

namespace numchart {

struct PixelPoint {
  int x = 0;
  int y = 0;
  friend bool operator==(const PixelPoint&, const PixelPoint&) = default;
};

// What the background of the chart is made of, in black on white: one-pixel lines and
// shapes of whole pixels. The picture sets pixels; print, PDF and SVG draw the same pieces
// as vectors, so both read one geometry.
class BackgroundPainter {
 public:
  virtual ~BackgroundPainter() = default;
  // A line one pixel wide; both end pixels belong to it.
  virtual void Line(PixelPoint from, PixelPoint to) = 0;
  // One caption or symbol: the pixels its bitmap sets.
  virtual void Shape(std::span<const PixelPoint> pixels) = 0;
};

// Hands the captions, the rule under the title, the pinnacle triangle, the four digit grids
// and the yin-yang to the painter, in that order.
void PaintBackground(BackgroundPainter& painter);

}  // namespace numchart
