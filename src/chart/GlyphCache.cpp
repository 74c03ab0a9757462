#include "chart/GlyphCache.h"

#include <QColor>
#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <QRawFont>
#include <QString>
#include <algorithm>
#include <climits>
#include <cstddef>
#include <stdexcept>
#include <string>

#include "chart/ChartFont.h"
#include "records/Windows1250.h"

namespace numchart {
namespace {

constexpr char kTab = '\t';
// Room around the cell for whatever reaches out of it; the cell's top-left lies at
// (kMargin, kMargin) of the scratch picture.
constexpr int kMargin = 24;
constexpr int kScratchSize = 3 * kMargin;
const QRgb kPaper = qRgb(255, 255, 255);
const QRgb kInk = qRgb(0, 0, 0);
const QRgb kGround = qRgb(1, 2, 3);  // neither paper nor ink

struct Face {
  QFont font;
  QFontMetrics metrics;
  QRawFont own;  // the chart font's face alone, without the faces that stand in for it
  int ascent;
};

void DrawOnScratch(QImage& scratch, const Face& face, const QString& text, const QColor& pen,
                   Qt::BGMode mode) {
  QPainter painter(&scratch);
  painter.setFont(face.font);
  painter.setPen(pen);
  painter.setBackgroundMode(mode);
  painter.setBackground(QColor(kPaper));
  // QPainter puts the baseline at the given y; the cell's top lies an ascent above it.
  painter.drawText(kMargin, kMargin + face.ascent, text);
}

bool OnBorder(int x, int y) {
  return x == 0 || y == 0 || x == kScratchSize - 1 || y == kScratchSize - 1;
}

// The rows that an opaque text of the character paints white: drawn with an invisible pen,
// so that no glyph hides part of the cell.
void CaptureCell(const Face& face, const QString& text, CachedGlyph& glyph) {
  QImage scratch(kScratchSize, kScratchSize, QImage::Format_RGB32);
  scratch.fill(kGround);
  DrawOnScratch(scratch, face, text, Qt::transparent, Qt::OpaqueMode);
  int top = INT_MAX;
  int bottom = INT_MIN;
  for (int y = 0; y < kScratchSize; ++y) {
    for (int x = 0; x < kScratchSize; ++x) {
      if (scratch.pixel(x, y) == kGround) continue;
      if (OnBorder(x, y)) throw std::runtime_error("the chart font's cell is too large");
      top = std::min(top, y - kMargin);
      bottom = std::max(bottom, y - kMargin + 1);
    }
  }
  if (top < bottom) {
    glyph.cellTop = top;
    glyph.cellBottom = bottom;
  }
}

// The pixels the glyph sets: all in the pen's colour, since the face is not antialiased.
void CaptureInk(const Face& face, const QString& text, CachedGlyph& glyph) {
  QImage scratch(kScratchSize, kScratchSize, QImage::Format_RGB32);
  scratch.fill(kPaper);
  DrawOnScratch(scratch, face, text, QColor(kInk), Qt::TransparentMode);
  for (int y = 0; y < kScratchSize; ++y) {
    for (int x = 0; x < kScratchSize; ++x) {
      const QRgb pixel = scratch.pixel(x, y);
      if (pixel == kPaper) continue;
      if (pixel != kInk) throw std::runtime_error("the chart font is antialiased");
      if (OnBorder(x, y)) throw std::runtime_error("a glyph of the chart font is too large");
      glyph.ink.push_back(
          {static_cast<std::int8_t>(x - kMargin), static_cast<std::int8_t>(y - kMargin)});
    }
  }
}

CachedGlyph Capture(const Face& face, unsigned char byte) {
  const QString text =
      QString::fromStdString(Windows1250ToUtf8(std::string(1, static_cast<char>(byte))));
  CachedGlyph glyph;
  glyph.advance = face.metrics.horizontalAdvance(text);
  glyph.fallback = !face.own.supportsCharacter(text.front());
  CaptureCell(face, text, glyph);
  CaptureInk(face, text, glyph);
  return glyph;
}

// Nothing for an empty range, as for a stretch whose characters have no cells.
void FillRows(QImage& image, int left, int right, int top, int bottom, QRgb colour) {
  left = std::max(left, 0);
  right = std::min(right, image.width());
  top = std::max(top, 0);
  bottom = std::min(bottom, image.height());
  if (left >= right) return;
  for (int y = top; y < bottom; ++y) {
    auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
    std::fill(row + left, row + right, colour);
  }
}

// A character without width (a line break) takes no face of its own: it never parts a
// stretch.
bool SameStretch(const CachedGlyph& glyph, bool fallback) {
  return glyph.advance == 0 || glyph.fallback == fallback;
}

}  // namespace

GlyphCache::GlyphCache() {
  const QFont font = ChartFont();
  const QFontMetrics metrics(font);
  const Face face{font, metrics, QRawFont::fromFont(font), metrics.ascent()};
  for (std::size_t byte = 0; byte < glyphs_.size(); ++byte) {
    glyphs_[byte] = Capture(face, static_cast<unsigned char>(byte));
  }
  // A tab alone reaches the first tab stop.
  tabStop_ = std::max(glyphs_[static_cast<unsigned char>(kTab)].advance, 1);
}

const GlyphCache& GlyphCache::Chart() {
  static const GlyphCache cache;
  return cache;
}

int GlyphCache::RunWidth(std::string_view run) const {
  int width = 0;
  for (const char c : run) width += glyphs_[static_cast<unsigned char>(c)].advance;
  return width;
}

int GlyphCache::TextWidth(std::string_view text) const {
  int pen = 0;
  for (std::size_t tab = text.find(kTab); tab != std::string_view::npos; tab = text.find(kTab)) {
    pen = NextTabStop(pen + RunWidth(text.substr(0, tab)));
    text.remove_prefix(tab + 1);
  }
  return pen + RunWidth(text);
}

// Characters of one face as QPainter paints them: their cells first, then their glyphs, so
// that a glyph reaching into its neighbour's cell stays. Returns the stretch's width.
int GlyphCache::PaintStretch(QImage& image, int x, int y, std::string_view stretch, int cellTop,
                             int cellBottom, QRgb colour) const {
  const int stretchWidth = RunWidth(stretch);
  FillRows(image, x, x + stretchWidth, y + cellTop, y + cellBottom, kPaper);
  const int width = image.width();
  const int height = image.height();
  const auto stride = static_cast<std::size_t>(image.bytesPerLine()) / sizeof(QRgb);
  auto* pixels = reinterpret_cast<QRgb*>(image.bits());
  for (const char c : stretch) {
    const CachedGlyph& glyph = glyphs_[static_cast<unsigned char>(c)];
    for (const CachedGlyph::Pixel pixel : glyph.ink) {
      const int px = x + pixel.x;
      const int py = y + pixel.y;
      if (px >= 0 && py >= 0 && px < width && py < height) {
        pixels[static_cast<std::size_t>(py) * stride + static_cast<std::size_t>(px)] = colour;
      }
    }
    x += glyph.advance;
  }
  return stretchWidth;
}

// A run between tabs: every cell as tall as the tallest, painted stretch by stretch of one
// face each.
void GlyphCache::PaintRun(QImage& image, int x, int y, std::string_view run, QRgb colour) const {
  int top = INT_MAX;
  int bottom = INT_MIN;
  for (const char c : run) {
    const CachedGlyph& glyph = glyphs_[static_cast<unsigned char>(c)];
    if (glyph.cellTop == glyph.cellBottom) continue;
    top = std::min(top, glyph.cellTop);
    bottom = std::max(bottom, glyph.cellBottom);
  }
  if (top > bottom) top = bottom = 0;  // no cells to fill
  while (!run.empty()) {
    const bool fallback = glyphs_[static_cast<unsigned char>(run.front())].fallback;
    std::size_t length = 1;
    while (length < run.size() &&
           SameStretch(glyphs_[static_cast<unsigned char>(run[length])], fallback)) {
      ++length;
    }
    x += PaintStretch(image, x, y, run.substr(0, length), top, bottom, colour);
    run.remove_prefix(length);
  }
}

void GlyphCache::Paint(QImage& image, int x, int y, std::string_view text, QRgb colour) const {
  int pen = 0;
  for (std::size_t tab = text.find(kTab); tab != std::string_view::npos; tab = text.find(kTab)) {
    const std::string_view run = text.substr(0, tab);
    PaintRun(image, x + pen, y, run, colour);
    pen = NextTabStop(pen + RunWidth(run));
    text.remove_prefix(tab + 1);
  }
  PaintRun(image, x + pen, y, text, colour);
}

}  // namespace numchart
