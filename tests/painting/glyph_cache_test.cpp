#include <gtest/gtest.h>

#include <QImage>
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "painting/Background.h"
#include "painting/GlyphCache.h"
#include "painting/PixelFill.h"
#include "painting/QImageCanvas.h"
#include "support/QPainterTextCanvas.h"

namespace numchart {
namespace {

using testing::QPainterTextCanvas;

// The chart's text colours, and one more to show that any colour comes out exact.
constexpr std::array kColours{kBlack, kRed, Color{18, 52, 86}};

// Paper crossed by lines every few pixels, so that every cell blots out some of them.
QImage LinedGround(int width, int height) {
  QImage image(width, height, QImage::Format_RGB32);
  image.fill(kPaper);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      if (y % 5 == 2 || x % 4 == 1) image.setPixel(x, y, kInk);
    }
  }
  return image;
}

struct PlacedText {
  int x;
  int y;
  std::string text;  // windows-1250
};

// Paints the texts in the colour on two copies of the ground, once through the glyph cache
// and once through QPainter, and expects the same pixels.
void ExpectSameAsQPainter(const QImage& ground, const std::vector<PlacedText>& texts,
                          Color colour) {
  QImage cached = ground.copy();
  QImage reference = ground.copy();
  QImageCanvas canvas(cached);
  QPainterTextCanvas painter(reference);
  canvas.SetFontColor(colour);
  painter.SetFontColor(colour);
  for (const PlacedText& text : texts) {
    canvas.TextOut(text.x, text.y, text.text);
    painter.TextOut(text.x, text.y, text.text);
    EXPECT_EQ(canvas.TextWidth(text.text), painter.TextWidth(text.text)) << text.text;
  }
  for (int y = 0; y < ground.height(); ++y) {
    for (int x = 0; x < ground.width(); ++x) {
      ASSERT_EQ(cached.pixel(x, y), reference.pixel(x, y)) << "at " << x << "," << y;
    }
  }
}

std::string ByteRange(int first, int last) {
  std::string bytes;
  for (int b = first; b <= last; ++b) bytes += static_cast<char>(b);
  return bytes;
}

// Every byte alone, control characters and the bytes windows-1250 leaves undefined
// included, spaced so that nothing reaches a neighbour.
TEST(GlyphCacheTest, EveryByteAloneInEveryColour) {
  constexpr int kPerRow = 16;
  constexpr int kPitchX = 14;
  constexpr int kPitchY = 20;
  const QImage ground = LinedGround(kPerRow * kPitchX + 4, 256 / kPerRow * kPitchY + 4);
  std::vector<PlacedText> texts;
  for (int b = 0; b < 256; ++b) {
    texts.push_back({2 + b % kPerRow * kPitchX, 2 + b / kPerRow * kPitchY,
                     std::string(1, static_cast<char>(b))});
  }
  for (const Color colour : kColours) {
    SCOPED_TRACE(::testing::Message() << "colour " << int{colour.red} << "," << int{colour.green}
                                      << "," << int{colour.blue});
    ExpectSameAsQPainter(ground, texts, colour);
  }
}

// Each byte before, between and after all the others: whatever a glyph shares with its
// neighbours' cells (a stroke of Đ left of its cell, ď right of it, a cell of another face)
// comes out the same. The first text runs past the right edge.
TEST(GlyphCacheTest, EveryByteBesideEveryOther) {
  const std::string all = ByteRange(0, 255);
  const QImage ground = LinedGround(3700, 20);
  for (int b = 0; b < 256; ++b) {
    const std::string own(1, static_cast<char>(b));
    std::string interleaved;
    for (const char c : all) interleaved += own + c;
    SCOPED_TRACE(::testing::Message() << "byte " << b);
    for (const Color colour : kColours) {
      ExpectSameAsQPainter(ground, {{2000, 3, own + all + own}}, colour);
      ExpectSameAsQPainter(ground, {{3, 3, interleaved + own}}, colour);
    }
  }
}

struct CornerCase {
  const char* name;
  std::vector<PlacedText> texts;
};

void PrintTo(const CornerCase& corner, std::ostream* out) { *out << corner.name; }

class GlyphCacheCornerTest : public ::testing::TestWithParam<CornerCase> {};

// On the chart's own background, where the lines, captions and edges are.
TEST_P(GlyphCacheCornerTest, SameAsQPainterOnTheBackground) {
  const QImage background = MakeBackground();
  for (const Color colour : kColours) ExpectSameAsQPainter(background, GetParam().texts, colour);
}

INSTANTIATE_TEST_SUITE_P(
    Corners, GlyphCacheCornerTest,
    ::testing::Values(
        // JÁN NOVÁK (KRÁĽ), ŽILINA: accents rise above the cell, into the top row.
        CornerCase{"TitleWithAccentedCapitals",
                   {{30, 1, "7.3.1968 - J\xC1N NOV\xC1K (KR\xC1\xBC)  M.n.: \x8EILINA"}}},
        CornerCase{"AboveTheTopEdge", {{2, -1, "\xC1\xC9\xCD\xD3\xDA\xDD\x8A\x8E\xC8\xD2\xBC"}}},
        CornerCase{"AcrossTheTriangle", {{510, 134, "6(24)"}, {520, 48, "9"}, {489, 94, "1"}}},
        CornerCase{"AcrossGridLines", {{45, 376, "12345"}, {185, 345, "777"}}},
        CornerCase{"AtTheRightEdge", {{630, 200, "1234"}, {636, 0, "\x8D\x8E"}, {639, 60, "\xEF"}}},
        CornerCase{"AtTheLeftAndBottomEdges", {{-3, 100, "\xD0\xC1"}, {100, 470, "gjpqy\xDD"}}},
        CornerCase{"OverAnEarlierText", {{215, 31, "7-Skusenost"}, {218, 36, "\xCE\xC4\xD4"}}},
        CornerCase{"TabStops",
                   {{10, 150, "A\tB\t\xC8"},
                    {10, 170, "1234567890\tX"},
                    {0, 190, "\t\t9"},
                    {630, 210, "x\ty"},
                    {33, 230, "\xEF\t\xD0"}}},
        CornerCase{"ControlAndUndefinedBytes",
                   {{10, 250,
                     "A\x81"
                     "B\x83"
                     "C"},
                    {10, 270,
                     "\n\r\x0B\x01"
                     "ab\xAD"
                     "cd"},
                    {10, 290,
                     "\x98\t\x90"
                     "9"}}}),
    [](const ::testing::TestParamInfo<CornerCase>& corner) {
      return std::string(corner.param.name);
    });

TEST(GlyphCacheTest, AccentsOfCapitalsReachAboveTheCell) {
  const GlyphCache& glyphs = GlyphCache::Chart();
  for (const int capital : {0xC1, 0x8A, 0x8E}) {  // Á Š Ž
    const CachedGlyph& glyph = glyphs.Glyph(static_cast<unsigned char>(capital));
    EXPECT_EQ(glyph.advance, 7);
    EXPECT_EQ(glyph.cellTop, 0);
    EXPECT_EQ(glyph.cellBottom, 14);
    bool above = false;
    for (const CachedGlyph::Pixel pixel : glyph.ink) above = above || pixel.y < 0;
    EXPECT_TRUE(above) << capital;
  }
}

TEST(QImageCanvasFormatTest, PictureInAnotherFormatBecomesRgb32) {
  QImage image(40, 20, QImage::Format_RGB888);
  image.fill(Qt::white);
  QImageCanvas canvas(image);
  canvas.TextOut(2, 2, "8");
  EXPECT_EQ(image.format(), QImage::Format_RGB32);
  QImage reference(40, 20, QImage::Format_RGB32);
  reference.fill(Qt::white);
  QPainterTextCanvas painter(reference);
  painter.TextOut(2, 2, "8");
  EXPECT_EQ(image, reference);
}

}  // namespace
}  // namespace numchart
