#include <gtest/gtest.h>

#include "output/PrintedPage.h"

namespace numchart {
namespace {

TEST(PrintedPageTest, TheChartFillsTheUpperHalfInsideTheMargins) {
  EXPECT_EQ(PrintedChartRect(QSize(4960, 7016)), QRect(QPoint(150, 150), QPoint(4809, 3357)));
  // An odd height: half of it is rounded down.
  EXPECT_EQ(PrintedChartRect(QSize(9583, 13699)), QRect(QPoint(150, 150), QPoint(9432, 6698)));
}

}  // namespace
}  // namespace numchart
