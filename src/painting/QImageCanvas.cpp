#include "painting/QImageCanvas.h"

#include <QColor>
#include <algorithm>

#include "painting/GlyphCache.h"

namespace numchart {
namespace {

QRgb ToQRgb(Color color) { return qRgb(color.red, color.green, color.blue); }

QImage& In32BitRgb(QImage& image) {
  if (image.format() != QImage::Format_RGB32) image.convertTo(QImage::Format_RGB32);
  return image;
}

}  // namespace

QImageCanvas::QImageCanvas(QImage& image)
    : image_(In32BitRgb(image)),
      glyphs_(GlyphCache::Chart()),
      fontColor_(ToQRgb(kBlack)),
      brushColor_(ToQRgb(kWhite)) {}

void QImageCanvas::SetFontColor(Color color) { fontColor_ = ToQRgb(color); }

void QImageCanvas::TextOut(int x, int y, std::string_view text) {
  glyphs_.Paint(image_, x, y, text, fontColor_);
}

int QImageCanvas::TextWidth(std::string_view text) { return glyphs_.TextWidth(text); }

void QImageCanvas::SetBrushColor(Color color) { brushColor_ = ToQRgb(color); }

void QImageCanvas::SetPenColor(Color) {}

void QImageCanvas::FillRect(int left, int top, int right, int bottom) {
  left = std::max(left, 0);
  top = std::max(top, 0);
  right = std::min(right, image_.width());
  bottom = std::min(bottom, image_.height());
  if (right <= left) return;
  for (int y = top; y < bottom; ++y) {
    auto* row = reinterpret_cast<QRgb*>(image_.scanLine(y));
    std::fill(row + left, row + right, brushColor_);
  }
}

}  // namespace numchart
