#pragma once

#include <array>
#include <cstdint>

#include "chart/Canvas.h"
#include "records/RunContext.h"
#include "records/RunHooks.h"

namespace numchart {

// How often each digit was counted (counts[0][d]) and how many zero marks it has
// (counts[d][0]); a "0" right after a digit is a zero mark of that digit.
class GridCounts {
 public:
  void ClearAll();
  void ClearDigits();  // keeps the zero marks
  void CountGridDigit(int byte, int previous);
  std::int32_t Count(int digit) const { return table_[0][digit]; }
  std::int32_t ZeroMarks(int digit) const { return table_[digit][0]; }

 private:
  std::array<std::array<std::int32_t, 10>, 10> table_{};
};

struct GridDrawing {
  Canvas& canvas;
  const GridCounts& counts;
  int originX = 0;                             // kDigitGrids.MarkOriginX of the grid
  bool redRule = false;                        // grid 2: the copies beyond grid 1's count are red
  std::array<std::int32_t, 10> savedCounts{};  // grid 1's count of each digit
};

// The marks, the sums of the columns, rows and diagonals, then (after letting pending
// window messages run once) the "|" record; leaves the cursor right after the first ">".
void DrawGridWithSums(const GridDrawing& grid, RunContext& context, RunHooks& hooks);

// The marks only, in the current font colour.
void DrawGridPlain(const GridDrawing& grid);

}  // namespace numchart
