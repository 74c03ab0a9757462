#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace numchart::page_values {

// The values of a chart and its forecast as the result page shows them.

// A one-line row under the key that names it: "personal_number", "7-Skusenost".
struct RowValue {
  std::string_view key;
  std::string text;
};

struct GridSums {
  std::array<std::string, 3> columns;    // 1-2-3, 4-5-6, 7-8-9
  std::array<std::string, 3> rows;       // 3-6-9, 2-5-8, 1-4-7
  std::array<std::string, 2> diagonals;  // 1-5-9, 3-5-7
};

struct GridValues {
  std::string title;
  std::array<std::vector<std::string>, 9> cells;  // the marks of the digits 1 to 9
  std::array<int, 9> red{};                       // how many of each digit's marks are red
  bool hasSums = false;
  GridSums sums;
};

struct TriangleValues {
  std::string monthBase, dayBase, yearBase;
  std::array<std::string, 4> pinnacles;  // P1 to P4
};

struct ChartValues {
  std::vector<RowValue> rows;  // in the chart's order, from the title to the growth tarot
  std::vector<std::string> lifeCycles;
  TriangleValues triangle;
  std::string challenges;
  std::vector<GridValues> grids;  // the grids shown, in order
};

struct ForecastYear {
  std::int32_t year = 0;
  std::int32_t yearlyVibration = 0;
  std::int32_t growthTarot = 0;
  std::int32_t age = 0;
  std::optional<int> period;  // 1 to 4; nothing before the first period
  std::optional<std::string> pinnacle;
};

}  // namespace numchart::page_values
