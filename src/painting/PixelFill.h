#pragma once

#include <QImage>
#include <QRgb>
#include <algorithm>

namespace numchart {

// The chart is black ink on white paper.
inline constexpr QRgb kInk = 0xff000000;
inline constexpr QRgb kPaper = 0xffffffff;

// Fills the rectangle from (left, top) to (right, bottom), both excluded, of a picture of
// 32-bit pixels (QImage::Format_RGB32) with the colour, clipped to the picture; nothing for
// an empty rectangle.
inline void FillPixels(QImage& image, int left, int top, int right, int bottom, QRgb colour) {
  left = std::max(left, 0);
  top = std::max(top, 0);
  right = std::min(right, image.width());
  bottom = std::min(bottom, image.height());
  if (right <= left) return;
  for (int y = top; y < bottom; ++y) {
    auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
    std::fill(row + left, row + right, colour);
  }
}

}  // namespace numchart
