#include "painting/GlyphCache.h"

#include <QColor>
#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <QRawFont>
#include <QString>
#include <algorithm>
#include <array>
#include <climits>
#include <cstddef>
#include <stdexcept>
#include <string>
#include <vector>

#include "painting/ChartFont.h"
#include "painting/PixelFill.h"
#include "records/Windows1250.h"

namespace numchart {
namespace {

constexpr char kTab = '\t';
constexpr int kBytes = 256;
// Each character is captured alone in a slot of a scratch strip, the top-left corner of its
// cell kMargin pixels in from the slot's, with room around it for whatever reaches out.
constexpr int kMargin = 8;
constexpr int kSlotWidth = 2 * kMargin + 8;
constexpr int kSlotHeight = 2 * kMargin + 16;
const QRgb kGround = qRgb(1, 2, 3);  // neither paper nor ink

using Glyphs = std::array<CachedGlyph, kBytes>;

// The chart font and every byte as the text QPainter gets for it.
struct ChartFace {
  QFont font = ChartFont();
  QFontMetrics metrics{font};
  std::array<QString, kBytes> texts;
  std::array<bool, kBytes> own{};  // whether the chart font's face has the character itself

  ChartFace() {
    // The face alone, without the faces that stand in for it.
    const QRawFont face = QRawFont::fromFont(font);
    for (int byte = 0; byte < kBytes; ++byte) {
      texts[byte] =
          QString::fromStdString(Windows1250ToUtf8(std::string(1, static_cast<char>(byte))));
      own[byte] = face.supportsCharacter(texts[byte].front());
    }
  }
};

// The bytes, each in its slot, drawn by one painter on a strip of the ground colour.
QImage DrawStrip(const ChartFace& face, const std::vector<int>& bytes, QRgb ground,
                 const QColor& pen, Qt::BGMode mode) {
  QImage strip(static_cast<int>(bytes.size()) * kSlotWidth, kSlotHeight, QImage::Format_RGB32);
  strip.fill(ground);
  QPainter painter(&strip);
  painter.setFont(face.font);
  painter.setPen(pen);
  painter.setBackgroundMode(mode);
  painter.setBackground(QColor(kPaper));
  for (std::size_t slot = 0; slot < bytes.size(); ++slot) {
    // QPainter puts the baseline at the given y; the cell's top lies an ascent above it.
    painter.drawText(static_cast<int>(slot) * kSlotWidth + kMargin, kMargin + face.metrics.ascent(),
                     face.texts[bytes[slot]]);
  }
  return strip;
}

// Hands every pixel of the slot that is not the ground to visit(x, y, pixel), from the
// top-left corner of the cell. A pixel on the slot's rim may belong to a neighbour or have
// been cut off: such a face is not one a cache can hold.
template <typename Visit>
void ForEachPainted(const QImage& strip, int slot, QRgb ground, Visit visit) {
  for (int y = 0; y < kSlotHeight; ++y) {
    const auto* row = reinterpret_cast<const QRgb*>(strip.constScanLine(y)) + slot * kSlotWidth;
    for (int x = 0; x < kSlotWidth; ++x) {
      if (row[x] == ground) continue;
      if (x == 0 || y == 0 || x == kSlotWidth - 1 || y == kSlotHeight - 1) {
        throw std::runtime_error("a character of the chart font reaches too far out of its cell");
      }
      visit(x - kMargin, y - kMargin, row[x]);
    }
  }
}

// The cell, from a strip of opaque texts drawn with an invisible pen, so that no glyph hides
// part of it. Its width is the character's advance: a character without a cell has none.
void CaptureCell(const QImage& cells, int slot, CachedGlyph& glyph) {
  int left = INT_MAX;
  int right = INT_MIN;
  int top = INT_MAX;
  int bottom = INT_MIN;
  ForEachPainted(cells, slot, kGround, [&](int x, int y, QRgb) {
    left = std::min(left, x);
    right = std::max(right, x + 1);
    top = std::min(top, y);
    bottom = std::max(bottom, y + 1);
  });
  if (top >= bottom) return;
  if (left != 0) throw std::runtime_error("a cell of the chart font does not start at its pen");
  glyph.advance = right;
  glyph.cellTop = top;
  glyph.cellBottom = bottom;
}

// The pixels the glyph sets: all in the pen's colour, since the face is not antialiased.
void CaptureInk(const QImage& inks, int slot, CachedGlyph& glyph) {
  ForEachPainted(inks, slot, kPaper, [&](int x, int y, QRgb pixel) {
    if (pixel != kInk) throw std::runtime_error("the chart font is antialiased");
    glyph.ink.push_back({static_cast<std::int8_t>(x), static_cast<std::int8_t>(y)});
  });
}

// The glyphs of the bytes whose characters the chart font's face has itself, or of the
// others, which come from faces found to stand in for it.
Glyphs CaptureGlyphs(const ChartFace& face, bool own) {
  std::vector<int> bytes;
  for (int byte = 0; byte < kBytes; ++byte) {
    if (face.own[byte] == own) bytes.push_back(byte);
  }
  const QImage cells = DrawStrip(face, bytes, kGround, Qt::transparent, Qt::OpaqueMode);
  const QImage inks = DrawStrip(face, bytes, kPaper, QColor(kInk), Qt::TransparentMode);
  Glyphs glyphs;
  for (std::size_t slot = 0; slot < bytes.size(); ++slot) {
    CachedGlyph& glyph = glyphs[bytes[slot]];
    glyph.fallback = !own;
    CaptureCell(cells, static_cast<int>(slot), glyph);
    CaptureInk(inks, static_cast<int>(slot), glyph);
  }
  return glyphs;
}

// Looking stand-ins up costs more than all the rest, and no front end hands such a byte
// (a control character, one windows-1250 leaves undefined) to a chart: done when one comes.
const Glyphs& OtherFaceGlyphs() {
  static const Glyphs glyphs = CaptureGlyphs(ChartFace(), false);
  return glyphs;
}

// A character without width (a line break) takes no face of its own: it never parts a
// stretch.
bool SameStretch(const CachedGlyph& glyph, bool fallback) {
  return glyph.advance == 0 || glyph.fallback == fallback;
}

}  // namespace

GlyphCache::GlyphCache() {
  const ChartFace face;
  glyphs_ = CaptureGlyphs(face, true);
  for (int byte = 0; byte < kBytes; ++byte) glyphs_[byte].fallback = !face.own[byte];
  // A tab paints no cell; alone, it reaches the first tab stop.
  const int tab = static_cast<unsigned char>(kTab);
  glyphs_[tab].advance = face.metrics.horizontalAdvance(face.texts[tab]);
  tabStop_ = std::max(glyphs_[tab].advance, 1);
}

const CachedGlyph& GlyphCache::Glyph(unsigned char byte) const {
  return glyphs_[byte].fallback ? OtherFaceGlyphs()[byte] : glyphs_[byte];
}

const GlyphCache& GlyphCache::Chart() {
  static const GlyphCache cache;
  return cache;
}

int GlyphCache::RunWidth(std::string_view run) const {
  int width = 0;
  for (const char c : run) width += Glyph(static_cast<unsigned char>(c)).advance;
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
  // A stretch whose characters have no cells fills nothing.
  FillPixels(image, x, y + cellTop, x + stretchWidth, y + cellBottom, kPaper);
  const int width = image.width();
  const int height = image.height();
  const auto stride = static_cast<std::size_t>(image.bytesPerLine()) / sizeof(QRgb);
  auto* pixels = reinterpret_cast<QRgb*>(image.bits());
  for (const char c : stretch) {
    const CachedGlyph& glyph = Glyph(static_cast<unsigned char>(c));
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
    const CachedGlyph& glyph = Glyph(static_cast<unsigned char>(c));
    if (glyph.cellTop == glyph.cellBottom) continue;
    top = std::min(top, glyph.cellTop);
    bottom = std::max(bottom, glyph.cellBottom);
  }
  if (top > bottom) top = bottom = 0;  // no cells to fill
  while (!run.empty()) {
    const bool fallback = Glyph(static_cast<unsigned char>(run.front())).fallback;
    std::size_t length = 1;
    while (length < run.size() &&
           SameStretch(Glyph(static_cast<unsigned char>(run[length])), fallback)) {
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
