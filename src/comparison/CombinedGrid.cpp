/*
 * Builds the grid of two persons from each chart's full grid. For every digit it counts the marks
 * of both charts, split into copies of the digit and zero marks. It then rebuilds each cell as
 * that many copies followed by that many zeros. The sums are computed from the copies only.
 */
#include "comparison/CombinedGrid.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include "chart/ChartLayout.h"
#include "chart/GridSumRule.h"

namespace numchart {
namespace {

constexpr std::string_view kZeroMark = "0";
// Index of the full grid's title in kDigitGrids.titles.
constexpr std::size_t kFullGrid = 1;

struct MarkCounts {
  // Index 0 is unused, so a digit indexes its own slot directly.
  std::array<std::int64_t, 10> copies{};  // by digit, 1 to 9
  std::array<std::int64_t, 10> zeros{};
};

void AddFullGrid(const ChartValues& values, MarkCounts& counts) {
  const auto full = std::find_if(values.grids.begin(), values.grids.end(), [](const GridValues& g) {
    return g.title == kDigitGrids.titles[kFullGrid];
  });
  if (full == values.grids.end()) return;
  for (std::size_t digit = 1; digit <= 9; ++digit) {
    const std::vector<std::string>& marks = full->cells[digit - 1];
    // Only "0" counts as a zero mark; every other mark counts as a copy. A cell {"3","3","0"} adds
    // 2 copies and 1 zero.
    const auto zeros = std::count(marks.begin(), marks.end(), kZeroMark);
    counts.zeros[digit] += zeros;
    counts.copies[digit] += static_cast<std::int64_t>(marks.size()) - zeros;
  }
}

}  // namespace

GridValues CombinedGrid(const ChartValues& first, const ChartValues& second) {
  MarkCounts counts;
  AddFullGrid(first, counts);
  AddFullGrid(second, counts);
  GridValues grid;
  grid.title = kCombinedGridTitle.caption;
  for (std::size_t digit = 1; digit <= 9; ++digit) {
    std::vector<std::string>& cell = grid.cells[digit - 1];
    // With 2 and 1 copies of 3 from the two charts and 1 zero, the cell becomes "3","3","3","0".
    cell.assign(static_cast<std::size_t>(counts.copies[digit]), std::to_string(digit));
    cell.insert(cell.end(), static_cast<std::size_t>(counts.zeros[digit]), std::string(kZeroMark));
  }
  grid.hasSums = true;
  // Zero marks add nothing to the sums.
  grid.sums = GridSumsOf(counts.copies);
  return grid;
}

}  // namespace numchart
