/*
 * Checks the chart background that MakeBackground paints, built once for the suite and shared by
 * every test. The tests cover its size and its two colours, the white strip under the grids, and
 * the rule, triangles and grid lines pixel by pixel. They also check each caption character
 * against an 8-pixel cell and the yin-yang in the top right corner by fixed samples. A failure
 * names the pixel as "x,y" through the Point printer.
 */
#include "painting/Background.h"

#include <gtest/gtest.h>

#include <QImage>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "painting/PixelFill.h"

namespace numchart {
namespace {

struct Point {
  int x;
  int y;
};

// Both ends are inclusive: ExpectLine wants ink on each end and white one step past it.
struct Line {
  Point from;
  Point to;
};

// Lets SCOPED_TRACE and failure messages print a point as "x,y".
std::ostream& operator<<(std::ostream& out, Point p) { return out << p.x << "," << p.y; }

class BackgroundTest : public ::testing::Test {
 protected:
  // Built before the suite's first test, so every test reads the same picture and none may draw on
  // it.
  static void SetUpTestSuite() { background_ = new QImage(MakeBackground()); }
  static void TearDownTestSuite() { delete background_; }

  // Only the exact kInk colour counts as ink; the first test proves every other pixel is kPaper.
  static bool Inked(int x, int y) { return background_->pixel(x, y) == kInk; }
  static bool Inside(int x, int y) { return background_->rect().contains(x, y); }

  static inline QImage* background_ = nullptr;
};

TEST_F(BackgroundTest, IsPureBlackOnWhite640By480) {
  ASSERT_EQ(background_->size(), QSize(640, 480));
  for (int y = 0; y < background_->height(); ++y) {
    for (int x = 0; x < background_->width(); ++x) {
      const QRgb pixel = background_->pixel(x, y);
      // ASSERT stops at the first stray pixel rather than reporting thousands.
      ASSERT_TRUE(pixel == kInk || pixel == kPaper) << "at " << x << "," << y;
    }
  }
}

TEST_F(BackgroundTest, StripBelowTheGridsIsWhite) {
  // Rows 448 to 479 lie below the lowest grid line at y 447.
  for (int y = 448; y < 480; ++y) {
    for (int x = 0; x < 640; ++x) ASSERT_FALSE(Inked(x, y)) << "at " << x << "," << y;
  }
}

std::vector<Line> ExpectedLines() {
  std::vector<Line> lines{
      {{0, 23}, {496, 23}},                               // rule under the title
      {{527, 2}, {434, 140}},   {{527, 2}, {620, 140}},   // outer triangle
      {{527, 48}, {465, 140}},  {{527, 48}, {589, 140}},  // inner triangle
      {{434, 140}, {620, 140}},                           // common base
      {{496, 94}, {527, 140}},  {{558, 94}, {527, 140}},  // midpoints to the base
  };
  // Each grid is three by three cells of 40 by 32 pixels. For left 11, the horizontals run at y
  // 351, 383, 415 and 447 from x 11 to 131, and the verticals run at x 11, 51, 91 and 131 from y
  // 351 down to 447.
  for (const int left : {11, 191, 371, 511}) {
    for (int i = 0; i < 4; ++i) {
      lines.push_back({{left, 351 + 32 * i}, {left + 120, 351 + 32 * i}});
      lines.push_back({{left + 40 * i, 351}, {left + 40 * i, 447}});
    }
  }
  return lines;
}

// Along a line's major axis, one pixel per step is black at the ideal position (rounded
// either way on a tie), the pixels one further across are white, and the line stops at
// its ends.
void ExpectLine(const QImage& image, Line line) {
  const auto inked = [&](double x, double y) {
    return image.pixel(static_cast<int>(x), static_cast<int>(y)) == kInk;
  };
  const int dx = line.to.x - line.from.x;
  const int dy = line.to.y - line.from.y;
  // The major axis is the longer one; the line must set exactly one pixel on each of its steps.
  const bool steep = std::abs(dy) > std::abs(dx);
  const int steps = std::max(std::abs(dx), std::abs(dy));
  for (const double t : {0.0, 0.25, 0.5, 0.75, 1.0}) {
    // On the outer triangle's left side (527,2)-(434,140): steps is 138, t 0.5 gives step 69, so x
    // is 527 - 46.5 = 480.5 and y is 71.
    const int step = static_cast<int>(std::lround(t * steps));
    const double x = line.from.x + dx * step / static_cast<double>(steps);
    const double y = line.from.y + dy * step / static_cast<double>(steps);
    const double across = steep ? x : y;
    // An ideal position of 480.5 gives low 480 and high 481, so either rounding passes. A whole
    // number gives low and high equal; the epsilon keeps floating error from splitting it.
    const double low = std::floor(across + 0.5 - 1e-9);
    const double high = std::ceil(across - 0.5 + 1e-9);
    const auto at = [&](double a) { return steep ? inked(a, y) : inked(x, a); };
    EXPECT_TRUE(at(low) || at(high)) << "on the line at " << x << "," << y;
    // Only inner samples check the sides, since at the ends lines meet others (apex, base corners)
    // and their pixels beside may be inked.
    if (t > 0.0 && t < 1.0) {
      EXPECT_FALSE(at(low - 1)) << "beside the line at " << x << "," << y;
      EXPECT_FALSE(at(high + 1)) << "beside the line at " << x << "," << y;
    }
  }
  const double unitX = dx / static_cast<double>(steps);
  const double unitY = dy / static_cast<double>(steps);
  // The rule (0,23)-(496,23) wants white at (497,23); its start's outside point (-1,23) lies off
  // the image and is skipped.
  for (const auto& [end, sign] : {std::pair{line.from, -1.0}, std::pair{line.to, 1.0}}) {
    EXPECT_TRUE(image.pixel(end.x, end.y) == kInk) << "end " << end;
    const int beyondX = static_cast<int>(std::lround(end.x + sign * unitX));
    const int beyondY = static_cast<int>(std::lround(end.y + sign * unitY));
    if (image.rect().contains(beyondX, beyondY)) {
      EXPECT_FALSE(image.pixel(beyondX, beyondY) == kInk) << "past end " << end;
    }
  }
}

TEST_F(BackgroundTest, LinesLieOnTheirPixels) {
  for (const Line& line : ExpectedLines()) {
    SCOPED_TRACE(testing::Message() << "line " << line.from << " to " << line.to);
    ExpectLine(*background_, line);
  }
}

struct Caption {
  std::string_view text;
  int x;
  int y;
};

// Each position is the top-left of the characters' capital row; the left column steps down by 16
// pixels.
constexpr Caption kCaptions[] = {
    {"Osobnostne cislo:", 31, 35},
    {"Doplnujuci profil:", 31, 51},
    {"Karmicky sucet:", 31, 67},
    {"Karma:", 31, 83},
    {"Vonkajsi tarot:", 31, 99},
    {"Tarot duse:", 31, 115},
    {"Saturnov kriz:", 31, 131},
    {"sl.", 303, 131},
    {"Cislo sebarealizacie:", 31, 147},
    {"Intimne cislo:", 31, 163},
    {"Kompenzujuce cislo:", 31, 179},
    {"Den narodenia:", 31, 195},
    {"Zvieratnik:", 31, 211},
    {"Nemenny zivel:", 31, 227},
    {"Cinsky zvieratnik:", 31, 243},
    {"Nemenny zivel:", 31, 259},
    {"Hodina:", 31, 275},
    {"Nemenny zivel:", 31, 291},
    {"Vas strom:", 31, 307},
    {"Vasa raslina:", 31, 323},
    {"Detstvo:", 431, 163},
    {"Dospievanie:", 431, 179},
    {"Rozkvet:", 431, 195},
    {"Rok premeny:", 431, 211},
    {"Devatrocne zivotne cykly", 431, 227},
    {"Rocna vibracia:", 431, 307},
    {"Tarot rastu:", 431, 323},
    {"1. mriezka", 11, 339},
    {"2. mriezka", 191, 339},
    {"3. mriezka", 371, 339},
    {"3. za slobodna", 511, 339},
};

// These characters may ink one row below the capitals' seven, at y + 7.
bool HasDescender(char c) { return std::string_view("gjpqy,;").find(c) != std::string_view::npos; }
bool IsCapital(char c) { return c >= 'A' && c <= 'Z'; }

// Each character keeps to its 8-pixel cell: ink only in the cell's first 7 columns, from
// the capital's top row down to one row of descender; capitals fill rows y to y + 6.
TEST_F(BackgroundTest, CaptionCharactersSitInTheirCells) {
  for (const Caption& caption : kCaptions) {
    SCOPED_TRACE(std::string(caption.text));
    for (int k = 0; k < static_cast<int>(caption.text.size()); ++k) {
      const char c = caption.text[static_cast<std::size_t>(k)];
      const int left = caption.x + 8 * k;
      SCOPED_TRACE(testing::Message() << "character " << k << " '" << c << "'");
      int ink = 0;
      // The scan reaches one row above and one below the allowed band, and it includes the cell's
      // eighth column, so ink there or outside fails and neighbours never touch.
      for (int y = caption.y - 1; y <= caption.y + 8; ++y) {
        for (int x = left; x < left + 8; ++x) {
          const bool allowed =
              x < left + 7 && y >= caption.y && y < caption.y + (HasDescender(c) ? 8 : 7);
          if (!allowed) {
            EXPECT_FALSE(Inked(x, y)) << "at " << x << "," << y;
          }
          ink += Inked(x, y) ? 1 : 0;
        }
      }
      // A blank must leave its cell empty and every other character must mark it.
      EXPECT_EQ(ink > 0, c != ' ') << "ink " << ink;
      if (!IsCapital(c)) continue;
      const auto rowInked = [&](int y) {
        for (int x = left; x < left + 7; ++x) {
          if (Inked(x, y)) return true;
        }
        return false;
      };
      // For the 'O' of "Osobnostne cislo:" at 31,35, rows 35 and 41 must both hold ink.
      EXPECT_TRUE(rowInked(caption.y)) << "capital's top row";
      EXPECT_TRUE(rowInked(caption.y + 6)) << "capital's bottom row";
    }
  }
}

TEST_F(BackgroundTest, FirstCapitalOFillsItsSevenBySevenBox) {
  // The first index records which of the box's seven rows held ink, the second which of its seven
  // columns.
  bool inkAt[2][7] = {};  // [row or column][offset]
  // The window is one pixel wider than the box on every side, so ink just outside it fails.
  for (int y = 34; y <= 42; ++y) {
    for (int x = 30; x <= 38; ++x) {
      if (!Inked(x, y)) continue;
      ASSERT_TRUE(y >= 35 && y <= 41 && x >= 31 && x <= 37) << "at " << x << "," << y;
      inkAt[0][y - 35] = true;
      inkAt[1][x - 31] = true;
    }
  }
  for (int i = 0; i < 7; ++i) {
    EXPECT_TRUE(inkAt[0][i]) << "row " << 35 + i;
    EXPECT_TRUE(inkAt[1][i]) << "column " << 31 + i;
  }
}

// The dark half lies lower left with its tail along the lower rim to the right edge;
// each half carries a plus-sign dot of the other colour.
TEST_F(BackgroundTest, YinYangInTheTopRightCorner) {
  struct Sample {
    Point at;
    bool dark;
    const char* what;
  };
  // The rim samples put its extremes at y 0 and 30 and x 609 and 639, with the pixel one past each
  // white. Each dot is a plus of five pixels, centred at (617,15) for the light one and (631,15)
  // for the dark one, with the pixels near it in the opposite colour.
  constexpr Sample kSamples[] = {
      {{624, 0}, true, "top of the rim"},
      {{624, 30}, true, "bottom of the rim"},
      {{609, 15}, true, "left of the rim"},
      {{639, 15}, true, "right of the rim"},
      {{624, 31}, false, "below the rim"},
      {{608, 15}, false, "left of the rim"},
      {{611, 2}, false, "outside, upper left"},
      {{637, 28}, false, "outside, lower right"},
      {{628, 6}, false, "light half"},
      {{618, 24}, true, "dark half"},
      {{612, 11}, true, "dark round end"},
      {{634, 24}, true, "dark tail"},
      {{634, 18}, false, "light round end"},
      {{615, 4}, false, "light tail"},
      {{617, 15}, false, "light dot"},
      {{616, 15}, false, "light dot"},
      {{618, 15}, false, "light dot"},
      {{617, 14}, false, "light dot"},
      {{617, 16}, false, "light dot"},
      {{615, 15}, true, "around the light dot"},
      {{617, 13}, true, "around the light dot"},
      {{631, 15}, true, "dark dot"},
      {{630, 15}, true, "dark dot"},
      {{632, 15}, true, "dark dot"},
      {{631, 14}, true, "dark dot"},
      {{631, 16}, true, "dark dot"},
      {{631, 12}, false, "around the dark dot"},
      {{633, 13}, false, "around the dark dot"},
  };
  // Each sample checks one pixel: ink for dark, paper for light.
  for (const Sample& sample : kSamples) {
    EXPECT_EQ(Inked(sample.at.x, sample.at.y), sample.dark) << sample.what << " " << sample.at;
  }
}

}  // namespace
}  // namespace numchart
