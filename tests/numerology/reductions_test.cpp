/*
 * Checks four reductions against one table; each row gives an input and the expected result of
 * ReduceKeepMasters, ReduceToDigit, ReduceYear and ReduceTo22. A second test makes sure the
 * extreme 32-bit inputs still end.
 */
#include "numerology/Reductions.h"

#include <gtest/gtest.h>

namespace numchart {
namespace {

struct ReductionCase {
  std::int32_t input, keepMasters, toDigit, year, to22;
};

class ReductionsTest : public ::testing::TestWithParam<ReductionCase> {};

TEST_P(ReductionsTest, EachReductionSplitsItsOwnWay) {
  const ReductionCase& c = GetParam();
  EXPECT_EQ(ReduceKeepMasters(c.input), c.keepMasters);
  EXPECT_EQ(ReduceToDigit(c.input), c.toDigit);
  EXPECT_EQ(ReduceYear(c.input), c.year);
  EXPECT_EQ(ReduceTo22(c.input), c.to22);
}

// The rows show where the reductions part: 29 keeps 11 everywhere but gives 2 under ReduceToDigit,
// 1968 stops at 24 under ReduceYear but goes to 6 under ReduceTo22, and -15 stays negative.
INSTANTIATE_TEST_SUITE_P(
    Table, ReductionsTest,
    ::testing::Values(ReductionCase{0, 0, 0, 0, 0}, ReductionCase{7, 7, 7, 7, 7},
                      ReductionCase{10, 1, 1, 10, 10}, ReductionCase{11, 11, 2, 11, 11},
                      ReductionCase{22, 22, 4, 22, 22}, ReductionCase{23, 5, 5, 5, 5},
                      ReductionCase{29, 11, 2, 11, 11}, ReductionCase{33, 6, 6, 6, 6},
                      ReductionCase{99, 9, 9, 18, 18}, ReductionCase{119, 2, 2, 11, 11},
                      ReductionCase{209, 11, 2, 11, 11}, ReductionCase{1968, 6, 6, 24, 6},
                      ReductionCase{1999, 1, 1, 28, 10}, ReductionCase{2000, 2, 2, 2, 2},
                      ReductionCase{12345, 6, 6, 24, 6}, ReductionCase{-15, -15, -6, -15, -15}));

TEST(ReductionsTest, ExtremeValuesTerminate) {
  EXPECT_EQ(ReduceToDigit(2147483647), 1);
  EXPECT_LE(ReduceTo22(2147483647), 22);
  EXPECT_LE(ReduceKeepMasters(2147483647), 22);
  EXPECT_LT(ReduceToDigit(-2147483647 - 1), 0);
}

}  // namespace
}  // namespace numchart
