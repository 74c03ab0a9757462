#pragma once

#include <QImage>
#include <string_view>

#include "chart/Canvas.h"

namespace numchart {

class GlyphCache;

// The chart's canvas on a picture in memory, in the chart font as QPainter renders it (its
// glyphs cached once per process). The picture is painted as 32-bit RGB: one in another
// format is converted in place first. The image must outlive the canvas.
class QImageCanvas : public Canvas {
 public:
  explicit QImageCanvas(QImage& image);

  void SetFontColor(Color color) override;
  void TextOut(int x, int y, std::string_view text) override;
  int TextWidth(std::string_view text) override;
  void SetBrushColor(Color color) override;
  // Filled rectangles have no outline here, so the pen colour changes nothing.
  void SetPenColor(Color color) override;
  void FillRect(int left, int top, int right, int bottom) override;

 private:
  QImage& image_;
  const GlyphCache& glyphs_;
  QRgb fontColor_;
  QRgb brushColor_;
};

}  // namespace numchart
