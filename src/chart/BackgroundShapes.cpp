#include "chart/BackgroundShapes.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string_view>
#include <utility>
#include <vector>

#include "chart/BitmapFont.h"
#include "chart/ChartLayout.h"

namespace numchart {
namespace {

constexpr int kCaptionCellWidth = 8;

// The rule under the title, then the triangle: the outer and the inner sides, the common
// base and the two lines down to the middle of it.
constexpr std::array<ChartLine, 8> kLines{{
    kRuleUnderTitle,
    {kTriangle.outerApex, kTriangle.outerLeft},
    {kTriangle.outerApex, kTriangle.outerRight},
    {kTriangle.innerApex, kTriangle.innerLeft},
    {kTriangle.innerApex, kTriangle.innerRight},
    {kTriangle.outerLeft, kTriangle.outerRight},
    {kTriangle.leftMidpoint, kTriangle.baseMiddle},
    {kTriangle.rightMidpoint, kTriangle.baseMiddle},
}};

constexpr double kYinYangRadius = 15.5;  // a 31-pixel disc around the centre pixel
// The two dots lie on the middle line, 7 pixels either side of the centre.
constexpr PixelPoint kLightDot{kYinYangCentre.x - 7, kYinYangCentre.y};
constexpr PixelPoint kDarkDot{kYinYangCentre.x + 7, kYinYangCentre.y};

PixelPoint Pixel(ChartPoint at) { return {at.x, at.y}; }

void PaintGrid(BackgroundPainter& painter, int left) {
  const DigitGridLayout& grid = kDigitGrids;
  const int right = left + grid.cells * grid.cellWidth;
  const int bottom = grid.top + grid.cells * grid.cellHeight;
  for (int i = 0; i <= grid.cells; ++i) {
    const int y = grid.top + i * grid.cellHeight;
    const int x = left + i * grid.cellWidth;
    painter.Line({left, y}, {right, y});
    painter.Line({x, grid.top}, {x, bottom});
  }
}

const BitmapFont& CaptionFace() {
  static const BitmapFont face = [] {
    auto font = BitmapFont::FromPsf1(CaptionFacePsf1());
    if (!font) throw std::runtime_error("the built-in caption face is not a PSF1 font");
    return *std::move(font);
  }();
  return face;
}

// Glyph rows above the top of a capital; captions are placed by the capital's top row.
int CapTopRow(const BitmapFont& face) {
  const auto rows = face.Glyph(U'H');
  for (std::size_t row = 0; row < rows.size(); ++row) {
    if (rows[row] != 0) return static_cast<int>(row);
  }
  return 0;
}

void AddGlyph(std::vector<PixelPoint>& pixels, std::span<const std::uint8_t> rows,
              PixelPoint topLeft) {
  for (std::size_t row = 0; row < rows.size(); ++row) {
    for (int column = 0; column < kCaptionCellWidth; ++column) {
      if ((rows[row] & (0x80 >> column)) == 0) continue;
      pixels.push_back({topLeft.x + column, topLeft.y + static_cast<int>(row)});
    }
  }
}

std::vector<PixelPoint> CaptionPixels(const BitmapFont& face, const ChartCaption& caption) {
  std::vector<PixelPoint> pixels;
  PixelPoint cell{caption.at.x, caption.at.y - CapTopRow(face)};
  for (const char character : caption.text) {
    AddGlyph(pixels, face.Glyph(static_cast<unsigned char>(character)), cell);
    cell.x += kCaptionCellWidth;
  }
  return pixels;
}

bool InDisc(double x, double y, double radius) { return x * x + y * y <= radius * radius; }

// The dark half lies below the S-curve: it swells into a round end on the left and thins
// into a tail along the lower rim towards the right.
bool InDarkHalf(int dx, int dy) {
  const double half = kYinYangRadius / 2;
  if (InDisc(dx + half, dy, half)) return true;
  return dy > 0 && !InDisc(dx - half, dy, half);
}

bool InYinYang(int dx, int dy) { return InDisc(dx, dy, kYinYangRadius); }

bool OnYinYangRim(int dx, int dy) {
  return InYinYang(dx, dy) && !(InYinYang(dx - 1, dy) && InYinYang(dx + 1, dy) &&
                                InYinYang(dx, dy - 1) && InYinYang(dx, dy + 1));
}

// A 3-pixel plus sign around the centre.
bool OnPlusDot(PixelPoint at, PixelPoint centre) {
  const int dx = at.x - centre.x;
  const int dy = at.y - centre.y;
  return (dy == 0 && dx >= -1 && dx <= 1) || (dx == 0 && dy >= -1 && dy <= 1);
}

// Pixel by pixel, so the symbol is exact and free of antialiasing: the outline and the dark
// half, with a light dot left out of the dark half and a dark dot put into the light one.
std::vector<PixelPoint> YinYangPixels() {
  std::vector<PixelPoint> pixels;
  const int reach = static_cast<int>(kYinYangRadius) + 1;
  for (int dy = -reach; dy <= reach; ++dy) {
    for (int dx = -reach; dx <= reach; ++dx) {
      const PixelPoint at{kYinYangCentre.x + dx, kYinYangCentre.y + dy};
      const bool dark = OnYinYangRim(dx, dy) || (InYinYang(dx, dy) && InDarkHalf(dx, dy));
      if ((dark && !OnPlusDot(at, kLightDot)) || OnPlusDot(at, kDarkDot)) pixels.push_back(at);
    }
  }
  return pixels;
}

}  // namespace

void PaintBackground(BackgroundPainter& painter) {
  for (const ChartCaption& caption : kBackgroundCaptions) {
    painter.Shape(CaptionPixels(CaptionFace(), caption));
  }
  for (const ChartLine& line : kLines) painter.Line(Pixel(line.from), Pixel(line.to));
  for (const int left : kDigitGrids.lefts) PaintGrid(painter, left);
  painter.Shape(YinYangPixels());
}

}  // namespace numchart
