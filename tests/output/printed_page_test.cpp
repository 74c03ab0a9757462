#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "output/ForecastTable.h"
#include "output/PrintedPage.h"

namespace numchart {
namespace {

TEST(PrintedPageTest, TheChartFillsTheUpperHalfInsideTheMargins) {
  EXPECT_EQ(PrintedChartRect(QSize(4960, 7016)), QRect(QPoint(150, 150), QPoint(4809, 3357)));
  // An odd height: half of it is rounded down.
  EXPECT_EQ(PrintedChartRect(QSize(9583, 13699)), QRect(QPoint(150, 150), QPoint(9432, 6698)));
}

// Under the chart the forecast stands in aligned columns, the age beside the year, and a
// dash for the period and pinnacle of a year before the first period.
TEST(PrintedPageTest, TheForecastsColumnsAreAligned) {
  const std::vector<ForecastYear> forecast = {
      {2025, 3, 12, 57, 3, "9(27)"},
      {2026, 4, 13, 8, std::nullopt, std::nullopt},
  };
  const std::vector<std::string> expected{
      "Prognoza",
      "Rok   Vek  Rocna vibracia  Tarot rastu  Obdobie  Vrchol",
      "2025  57   3               12           3        9(27)",
      "2026  8    4               13           -        -",
  };
  EXPECT_EQ(ForecastTableLines(forecast), expected);
  EXPECT_TRUE(ForecastTableLines({}).empty());
}

}  // namespace
}  // namespace numchart
