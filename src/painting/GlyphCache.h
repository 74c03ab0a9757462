#pragma once

#include <QImage>
#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

namespace numchart {

// One windows-1250 byte as the chart font paints it, in pixels from the top-left corner of
// its character cell.
struct CachedGlyph {
  struct Pixel {
    std::int8_t x;
    std::int8_t y;
  };
  int advance = 0;  // where the next character's cell starts
  // The rows of the white cell painted behind the character (bottom excluded); none when
  // top and bottom are equal. A character from another face may have a taller cell.
  int cellTop = 0;
  int cellBottom = 0;
  bool fallback = false;   // the chart font lacks the character: another face draws it
  std::vector<Pixel> ink;  // set in the text colour; accents and descenders may leave the cell
};

// The chart font's rendering of all 256 windows-1250 bytes, captured once through QPainter,
// so that texts are painted by copying pixels instead of laying them out each time. Every
// picture is the one QPainter would paint. Between tabs, the cells of a text are as tall as
// its tallest, and each stretch of characters from one face has its cells filled white and
// then its glyphs set; a tab moves to the next tab stop and leaves its gap unpainted.
class GlyphCache {
 public:
  // The cache of the chart font, built by the first call in the process on whichever thread
  // makes it, and never changed after, so that every thread can share it. Needs the
  // QGuiApplication (the font database). Throws std::runtime_error when the face renders
  // anything a one-bit mask cannot hold.
  static const GlyphCache& Chart();

  const CachedGlyph& Glyph(unsigned char byte) const;
  int TextWidth(std::string_view text) const;
  // Paints the text with the top-left corner of its first cell at (x, y) into a picture of
  // 32-bit pixels (QImage::Format_RGB32), clipped to the picture.
  void Paint(QImage& image, int x, int y, std::string_view text, QRgb colour) const;

 private:
  GlyphCache();
  int NextTabStop(int pen) const { return (pen / tabStop_ + 1) * tabStop_; }
  int RunWidth(std::string_view run) const;
  void PaintRun(QImage& image, int x, int y, std::string_view run, QRgb colour) const;
  int PaintStretch(QImage& image, int x, int y, std::string_view stretch, int cellTop,
                   int cellBottom, QRgb colour) const;

  // The characters of the chart font's own face; the others are captured when first asked
  // for, and only marked here as drawn from another face.
  std::array<CachedGlyph, 256> glyphs_;
  int tabStop_ = 1;
};

}  // namespace numchart
