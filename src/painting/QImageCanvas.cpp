/*
 * Paints the canvas calls straight into a QImage's pixels: texts go through the shared glyph cache
 * and rectangles through FillPixels, each in the colour last set, held as an opaque QRgb.
 */
#include "painting/QImageCanvas.h"

#include <QColor>

#include "painting/GlyphCache.h"
#include "painting/PixelFill.h"

namespace numchart {
namespace {

QRgb ToQRgb(Color color) { return qRgb(color.red, color.green, color.blue); }

// The conversion happens in place before image_ binds to it, since both painters read scan lines
// as 32-bit QRgb.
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
  FillPixels(image_, left, top, right, bottom, brushColor_);
}

}  // namespace numchart
