#include <gtest/gtest.h>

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

}  // namespace
}  // namespace numchart
