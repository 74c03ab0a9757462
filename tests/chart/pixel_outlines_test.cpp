#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "chart/PixelOutlines.h"

namespace numchart {
namespace {

// Pixels drawn as rows of text, '#' set; the top-left character is pixel (0, 0).
std::vector<PixelPoint> Pixels(const std::vector<std::string>& rows) {
  std::vector<PixelPoint> pixels;
  for (int y = 0; y < static_cast<int>(rows.size()); ++y) {
    for (int x = 0; x < static_cast<int>(rows[y].size()); ++x) {
      if (rows[y][x] == '#') pixels.push_back({x, y});
    }
  }
  return pixels;
}

struct OutlineCase {
  const char* what;
  std::vector<std::string> rows;
  std::vector<Outline> outlines;
};

// The orders and the first corners are the ones Qt's simplified() gives the rows' rectangles,
// which the SVG and the PDF drew before.
const std::vector<OutlineCase> kOutlineCases{
    {"a pixel", {"#"}, {{{0, 0}, {1, 0}, {1, 1}, {0, 1}}}},
    {"a row joins into one side", {"###"}, {{{0, 0}, {3, 0}, {3, 1}, {0, 1}}}},
    {"a ring: the outer outline clockwise, the hole against it from its top right",
     {"###", "# #", "###"},
     {{{0, 0}, {3, 0}, {3, 3}, {0, 3}}, {{2, 1}, {1, 1}, {1, 2}, {2, 2}}}},
    {"pixels touching at a corner stay apart",
     {"#.", ".#"},
     {{{0, 0}, {1, 0}, {1, 1}, {0, 1}}, {{1, 1}, {2, 1}, {2, 2}, {1, 2}}}},
    {"a step starts at the top run and turns at every corner",
     {".##", "##."},
     {{{1, 0}, {3, 0}, {3, 1}, {2, 1}, {2, 2}, {0, 2}, {0, 1}, {1, 1}}}},
    {"a U begins at its left arm: the first run of the top row",
     {"#.#", "###"},
     {{{0, 0}, {1, 0}, {1, 1}, {2, 1}, {2, 0}, {3, 0}, {3, 2}, {0, 2}}}},
    {"separate pieces in the order of their first runs, a repeated pixel once",
     {"..#", "#..", "#.."},
     {{{2, 0}, {3, 0}, {3, 1}, {2, 1}}, {{0, 1}, {1, 1}, {1, 3}, {0, 3}}}},
    {"nothing", {}, {}},
};

TEST(PixelOutlinesTest, TracesTheEdgesBetweenSetAndUnsetPixels) {
  for (const OutlineCase& test : kOutlineCases) {
    std::vector<PixelPoint> pixels = Pixels(test.rows);
    if (!pixels.empty()) pixels.push_back(pixels.back());
    EXPECT_EQ(PixelOutlines(pixels), test.outlines) << test.what;
  }
}

// Wherever the tracing starts, every outline runs along the axes and keeps its pixels on the
// right: the area it encloses, taken with its sign, adds up to the number of pixels.
TEST(PixelOutlinesTest, OutlinesEncloseExactlyThePixels) {
  const std::vector<PixelPoint> pixels =
      Pixels({".####.", "##..##", "#.##.#", "#.##.#", "##..##", ".####.", "#....#"});
  long long area = 0;
  for (const Outline& outline : PixelOutlines(pixels)) {
    for (std::size_t i = 0; i < outline.size(); ++i) {
      const PixelPoint from = outline[i];
      const PixelPoint to = outline[(i + 1) % outline.size()];
      EXPECT_TRUE(from.x == to.x || from.y == to.y);
      area += static_cast<long long>(from.x) * to.y - static_cast<long long>(to.x) * from.y;
    }
  }
  EXPECT_EQ(area, 2 * static_cast<long long>(pixels.size()));
}

}  // namespace
}  // namespace numchart
