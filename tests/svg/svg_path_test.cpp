#include <gtest/gtest.h>

#include <array>
#include <charconv>
#include <clocale>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "svg/SvgPath.h"

namespace numchart {
namespace {

struct PathCase {
  const char* what;
  std::vector<PathStep> steps;
  std::string data;
};

const std::vector<PathCase> kPathCases{
    {"lines move relative to where the one before ended",
     {{true, 0.5, 23.5}, {false, 496.5, 23.5}, {true, 527.5, 2.5}, {false, 434.5, 140.5}},
     "m0.5 23.5h496m31 -21l-93 138"},
    {"a closed figure ends in z, and the next moves from its start",
     {{true, 2, 3}, {false, 4, 3}, {false, 4, 5}, {false, 2, 3}, {true, 10, 3}, {false, 10, 1}},
     "m2 3h2v2zm8 0v-2"},
    {"a point on the way back to the start is no end",
     {{true, 1, 1}, {false, 1, 1}, {false, 3, 1}},
     "m1 1h0h2"},
    {"a line of no length at the end closes", {{true, 1, 1}, {false, 1, 1}}, "m1 1z"},
    {"nothing", {}, ""},
};

TEST(SvgPathTest, WritesTheShortestRelativeCommands) {
  for (const PathCase& test : kPathCases)
    EXPECT_EQ(SvgPathData(test.steps), test.data) << test.what;
}

std::string ToChars(double value) {
  std::array<char, 64> text;
  const auto end = std::to_chars(text.data(), text.data() + text.size(), value).ptr;
  return std::string(text.data(), end);
}

// The numbers are written by hand, for the browser's standard library lacks to_chars of a double:
// the same text as to_chars, on the chart's halves and on doubles of every size and pattern, in
// a program whose locale writes a decimal comma, as the window's and the CLI's may.
TEST(SvgPathTest, NumbersAreWrittenAsToCharsWritesThem) {
  const std::string previous = std::setlocale(LC_ALL, nullptr);
  ASSERT_NE(std::setlocale(LC_ALL, "sk_SK.UTF-8"), nullptr) << "scripts/install-deps makes it";
  constexpr double kMax = std::numeric_limits<double>::max();
  constexpr double kTiny = std::numeric_limits<double>::denorm_min();
  for (const double value : {0.0, -0.0, 0.5, -21.0, 23.5, 100.0, 1e15, 1e16, 1e17, 123456789.0, 0.1,
                             0.0001, 0.00001, 1.5e-7, 1.0 / 3, 2.0 / 3, kMax, -kMax, kTiny}) {
    EXPECT_EQ(SvgNumber(value), ToChars(value));
  }
  std::mt19937_64 random(20261218);
  for (int i = 0; i < 20000; ++i) {
    const std::uint64_t bits = random();
    double value = 0;
    std::memcpy(&value, &bits, sizeof value);
    if (!std::isfinite(value)) continue;
    ASSERT_EQ(SvgNumber(value), ToChars(value)) << bits;
  }
  std::setlocale(LC_ALL, previous.c_str());
}

}  // namespace
}  // namespace numchart
