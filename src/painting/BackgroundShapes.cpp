#include "painting/BackgroundShapes.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string_view>
#include <utility>
#include <vector>

#include "painting/BitmapFont.h"

namespace numchart {
namespace {

struct Line {
  PixelPoint from;
  PixelPoint to;
};

// (x, y) is the left edge of the first character cell and the top row of a capital.
struct Caption {
  std::string_view text;
  PixelPoint at;
};

constexpr std::array kCaptions{
    Caption{"Osobnostne cislo:", {31, 35}},
    Caption{"Doplnujuci profil:", {31, 51}},
    Caption{"Karmicky sucet:", {31, 67}},
    Caption{"Karma:", {31, 83}},
    Caption{"Vonkajsi tarot:", {31, 99}},
    Caption{"Tarot duse:", {31, 115}},
    Caption{"Saturnov kriz:", {31, 131}},
    Caption{"sl.", {303, 131}},
    Caption{"Cislo sebarealizacie:", {31, 147}},
    Caption{"Intimne cislo:", {31, 163}},
    Caption{"Kompenzujuce cislo:", {31, 179}},
    Caption{"Den narodenia:", {31, 195}},
    Caption{"Zvieratnik:", {31, 211}},
    Caption{"Nemenny zivel:", {31, 227}},
    Caption{"Cinsky zvieratnik:", {31, 243}},
    Caption{"Nemenny zivel:", {31, 259}},
    Caption{"Hodina:", {31, 275}},
    Caption{"Nemenny zivel:", {31, 291}},
    Caption{"Vas strom:", {31, 307}},
    Caption{"Vasa raslina:", {31, 323}},
    Caption{"Detstvo:", {431, 163}},
    Caption{"Dospievanie:", {431, 179}},
    Caption{"Rozkvet:", {431, 195}},
    Caption{"Rok premeny:", {431, 211}},
    Caption{"Devatrocne zivotne cykly", {431, 227}},
    Caption{"Rocna vibracia:", {431, 307}},
    Caption{"Tarot rastu:", {431, 323}},
    Caption{"1. mriezka", {11, 339}},
    Caption{"2. mriezka", {191, 339}},
    Caption{"3. mriezka", {371, 339}},
    Caption{"3. za slobodna", {511, 339}},
};

constexpr int kCaptionCellWidth = 8;

// The rule under the title and the pinnacle triangle: an outer and an inner triangle on a
// common base, and two lines from the midpoints of the inner sides down to the middle of it.
constexpr std::array kLines{
    Line{{0, 23}, {496, 23}},    Line{{527, 2}, {434, 140}},  Line{{527, 2}, {620, 140}},
    Line{{527, 48}, {465, 140}}, Line{{527, 48}, {589, 140}}, Line{{434, 140}, {620, 140}},
    Line{{496, 94}, {527, 140}}, Line{{558, 94}, {527, 140}},
};

constexpr std::array kGridLefts{11, 191, 371, 511};
constexpr int kGridTop = 351;
constexpr int kGridCells = 3;
constexpr int kGridCellWidth = 40;
constexpr int kGridCellHeight = 32;

constexpr PixelPoint kYinYangCentre{624, 15};
constexpr double kYinYangRadius = 15.5;  // a 31-pixel disc around the centre pixel
constexpr PixelPoint kLightDot{617, 15};
constexpr PixelPoint kDarkDot{631, 15};

void PaintGrid(BackgroundPainter& painter, int left) {
  const int right = left + kGridCells * kGridCellWidth;
  const int bottom = kGridTop + kGridCells * kGridCellHeight;
  for (int i = 0; i <= kGridCells; ++i) {
    const int y = kGridTop + i * kGridCellHeight;
    const int x = left + i * kGridCellWidth;
    painter.Line({left, y}, {right, y});
    painter.Line({x, kGridTop}, {x, bottom});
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

std::vector<PixelPoint> CaptionPixels(const BitmapFont& face, const Caption& caption) {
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
  for (const Caption& caption : kCaptions) painter.Shape(CaptionPixels(CaptionFace(), caption));
  for (const Line& line : kLines) painter.Line(line.from, line.to);
  for (const int left : kGridLefts) PaintGrid(painter, left);
  painter.Shape(YinYangPixels());
}

}  // namespace numchart
