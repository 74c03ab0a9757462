/*
 * Tests for the chart font and for QImageCanvas painting into a QImage. Each canvas test paints
 * onto a fresh 120 by 40 image from Blank and then checks single pixels. Those checks cover the
 * font's face and metrics, the width given to each byte of text, where text ink may land, the
 * half-open rectangles FillRect covers, and the starting and set colours. kCharWidth and
 * kCellHeight are the cell size each byte of text is expected to fill.
 */
#include <gtest/gtest.h>

#include <QFontInfo>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QRect>
#include <string>
#include <string_view>

#include "chart/TextCell.h"
#include "painting/ChartFont.h"
#include "painting/QImageCanvas.h"

namespace numchart {
namespace {

// Pixels per byte of text, so "12" measures 14 and a nine-byte text measures 63.
constexpr int kCharWidth = 7;
// Rows a text cell covers, counted down from the y given to TextOut.
constexpr int kCellHeight = 14;
const QRgb kWhitePixel = qRgb(255, 255, 255);
const QRgb kBlackPixel = qRgb(0, 0, 0);
const QRgb kRedPixel = qRgb(255, 0, 0);

QImage Blank(QRgb color = kWhitePixel) {
  QImage image(120, 40, QImage::Format_RGB32);
  image.fill(color);
  return image;
}

// Counts exact matches only, so a pixel of any other shade is counted in neither colour.
int CountPixels(const QImage& image, QRgb color) {
  int count = 0;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) count += image.pixel(x, y) == color ? 1 : 0;
  }
  return count;
}

TEST(ChartFontTest, IsLiberationMonoBoldSevenPixelsACharacter) {
  const QFont font = ChartFont();
  const QFontInfo info(font);
  EXPECT_EQ(info.family(), QStringLiteral("Liberation Mono"));
  EXPECT_TRUE(info.bold());
  // Ten digits at 70 pixels means 7 pixels for each digit.
  EXPECT_EQ(QFontMetrics(font).horizontalAdvance(QStringLiteral("0123456789")), 70);
}

// The SVG and the vector canvas place texts by the cell measured once; the picture's font
// must still measure so, or the vectors and the picture part.
TEST(ChartFontTest, MeasuresAsTheChartsTextCell) {
  // Measuring against a QImage paint device gives the picture's metrics rather than the screen's.
  const QImage picture(1, 1, QImage::Format_RGB32);
  const QFontMetrics metrics(ChartFont(), &picture);
  EXPECT_EQ(metrics.ascent(), kTextCell.ascent);
  EXPECT_EQ(metrics.height(), kTextCell.height);
  // Glyphs of very different natural widths must all measure one cell, so the face is monospaced
  // at the cell width.
  for (const QString& text : {QStringLiteral("M"), QStringLiteral("i"), QStringLiteral("\u0160")}) {
    EXPECT_EQ(metrics.horizontalAdvance(text), kTextCell.width) << text.toStdString();
  }
}

TEST(QImageCanvasTest, TextWidthIsSevenPixelsPerWindows1250Character) {
  QImage image = Blank();
  QImageCanvas canvas(image);
  // Width follows the byte count: empty gives 0, and each byte adds kCharWidth.
  EXPECT_EQ(canvas.TextWidth(""), 0);
  EXPECT_EQ(canvas.TextWidth("12"), 14);
  EXPECT_EQ(canvas.TextWidth("\x8Elu\x9Dou\xE8k\xFD"), 9 * kCharWidth);  // Žluťoučký
}

// Every pixel the text paints, glyph or cell, lies in its cell: the text sits below y, not
// on it. (Accents over capitals rise one row above the cell; the face is made that way.)
TEST(QImageCanvasTest, InkStaysInsideTheCharacterCells) {
  constexpr std::string_view kTexts[] = {"0123456789", "WMm@gjpqy|_",
                                         "\xBE\x9D\xE8\xF2\x9A\xFD\xE1"};  // ľťčňšýá
  constexpr int kX = 5;
  constexpr int kY = 12;
  for (const std::string_view text : kTexts) {
    SCOPED_TRACE(std::string(text));
    // A red background makes every painted pixel show, the cell's white background as well as the
    // black glyphs.
    QImage image = Blank(kRedPixel);
    QImageCanvas canvas(image);
    canvas.TextOut(kX, kY, text);
    // For the ten digits at (5,12) this is a 70 by 14 rectangle.
    const QRect cell(kX, kY, kCharWidth * static_cast<int>(text.size()), kCellHeight);
    int ink = 0;
    for (int y = 0; y < image.height(); ++y) {
      for (int x = 0; x < image.width(); ++x) {
        const bool painted = image.pixel(x, y) != kRedPixel;
        // Checked both ways: every pixel of the cell is painted, and no pixel outside it is.
        EXPECT_EQ(painted, cell.contains(x, y)) << "at " << x << "," << y;
        ink += image.pixel(x, y) == kBlackPixel ? 1 : 0;
      }
    }
    // More than 10 black pixels shows that glyphs were drawn and not only the cell background.
    EXPECT_GT(ink, 10);
  }
}

TEST(QImageCanvasTest, GlyphsComeFromWindows1250) {
  QImage viaCanvas = Blank();
  QImageCanvas canvas(viaCanvas);
  canvas.TextOut(0, 0, "\x8E\x9D\xE8");  // Žťč
  QImage direct = Blank();
  QPainter painter(&direct);
  painter.setFont(ChartFont());
  painter.setPen(Qt::black);
  // A baseline at the ascent puts the top of the text at y 0, as TextOut(0, 0) does. Equal images
  // mean the canvas turned the bytes into these three characters and drew them with the same font,
  // pen and place.
  painter.drawText(0, QFontMetrics(ChartFont()).ascent(), QStringLiteral("Žťč"));
  painter.end();
  EXPECT_EQ(viaCanvas, direct);
}

// A text written over a line hides the line inside its cell and nowhere else.
TEST(QImageCanvasTest, TextCellBlotsOutLinesBeneath) {
  constexpr int kX = 20;
  constexpr int kY = 10;
  constexpr int kLineX = 27;
  constexpr int kLineY = 15;
  QImage image = Blank();
  QImageCanvas canvas(image);
  canvas.SetBrushColor(kBlack);
  // Half-open rectangles one pixel wide: a vertical line at column 27 and a horizontal line at row
  // 15.
  canvas.FillRect(kLineX, 0, kLineX + 1, image.height());
  canvas.FillRect(0, kLineY, image.width(), kLineY + 1);
  // The brush is red, yet the cell is expected white, so the text background does not take the
  // brush colour.
  canvas.SetBrushColor(kRed);
  canvas.TextOut(kX, kY, "  ");

  for (int y = 0; y < image.height(); ++y) {
    // Rows 10 to 23 lie in the cell.
    const bool inCell = y >= kY && y < kY + kCellHeight;
    EXPECT_EQ(image.pixel(kLineX, y), inCell ? kWhitePixel : kBlackPixel) << "row " << y;
  }
  for (int x = 0; x < image.width(); ++x) {
    // Two spaces span columns 20 to 33.
    const bool inCell = x >= kX && x < kX + 2 * kCharWidth;
    EXPECT_EQ(image.pixel(x, kLineY), inCell ? kWhitePixel : kBlackPixel) << "column " << x;
  }
}

TEST(QImageCanvasTest, FillRectCoversExactlyItsHalfOpenRectangle) {
  struct Case {
    QRect expected;
    int left, top, right, bottom;
  };
  constexpr int kLeft = 10;
  constexpr int kTop = 5;
  // Right and bottom are exclusive: from (10,5) to (30,20) covers 20 by 15 pixels. An equal left
  // and right, or an equal top and bottom, gives an empty QRect, so nothing may be painted.
  const Case kCases[] = {
      {QRect(kLeft, kTop, 20, 15), kLeft, kTop, 30, 20},
      {QRect(kLeft, kTop, 1, 1), kLeft, kTop, kLeft + 1, kTop + 1},
      {QRect(), kLeft, kTop, kLeft, kTop + 10},
      {QRect(), kLeft, kTop, kLeft + 10, kTop},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(::testing::Message()
                 << c.left << "," << c.top << " to " << c.right << "," << c.bottom);
    QImage image = Blank();
    QImageCanvas canvas(image);
    canvas.SetBrushColor(kRed);
    // The pen is set black, but no pixel may turn black, so FillRect draws no outline.
    canvas.SetPenColor(kBlack);
    canvas.FillRect(c.left, c.top, c.right, c.bottom);
    for (int y = 0; y < image.height(); ++y) {
      for (int x = 0; x < image.width(); ++x) {
        EXPECT_EQ(image.pixel(x, y), c.expected.contains(x, y) ? kRedPixel : kWhitePixel)
            << "at " << x << "," << y;
      }
    }
  }
}

TEST(QImageCanvasTest, StartsWithBlackTextOnWhiteAndAWhiteBrush) {
  QImage image = Blank(kRedPixel);
  QImageCanvas canvas(image);
  canvas.FillRect(0, 0, 10, 10);
  // The 10 by 10 fill is white, the canvas's starting brush.
  EXPECT_EQ(CountPixels(image, kWhitePixel), 100);
  canvas.TextOut(20, 0, "8");
  EXPECT_GT(CountPixels(image, kBlackPixel), 10);
  // The cell at x 20 does not touch the fill, so 100 fill pixels plus 7 by 14 cell pixels are all
  // white or black. No other shade is painted.
  EXPECT_EQ(CountPixels(image, kWhitePixel) + CountPixels(image, kBlackPixel),
            100 + kCharWidth * kCellHeight);
}

TEST(QImageCanvasTest, TextIsPaintedInTheFontColour) {
  QImage image = Blank();
  QImageCanvas canvas(image);
  canvas.SetFontColor(kRed);
  canvas.TextOut(0, 0, "8");
  // With the font colour set to red, glyphs come out red and none come out black.
  EXPECT_GT(CountPixels(image, kRedPixel), 10);
  EXPECT_EQ(CountPixels(image, kBlackPixel), 0);
  canvas.SetFontColor(kBlack);
  canvas.TextOut(0, 0, "8");
  // Redrawing in black over the same cell leaves no red behind.
  EXPECT_EQ(CountPixels(image, kRedPixel), 0);
}

}  // namespace
}  // namespace numchart
