/*
 * Draws the digit grids from their counts. Each digit's copies and then its zero marks go into its
 * cell. Grids with sums also get their eight sums and a sum record appended to the run's work
 * buffer. GridCounts gathers the counts byte by byte, in a table whose row 0 holds the digits and
 * whose column 0 holds the zeros that follow each digit.
 */
#include "chart/DigitGrids.h"

#include "chart/ChartLayout.h"
#include "chart/GridSumRule.h"
#include "records/Bytes.h"
#include "records/RecordTags.h"
#include "records/Records.h"

namespace numchart {
namespace {

void DrawMark(const GridDrawing& grid, int digit, int mark, std::string_view text) {
  const ChartPoint at = kDigitGrids.MarkAt(grid.originX, digit, mark);
  grid.canvas.TextOut(at.x, at.y, text);
}

void DrawMarks(const GridDrawing& grid, bool withColourRule) {
  for (int digit = 1; digit <= 9; ++digit) {
    const std::string text = Decimal(digit);
    int mark = 1;
    // Mark numbers run on from the copies into the zero marks, so the zeros fill the same cell
    // after them. Under the red rule, marks past the digit's saved count turn red. With a saved
    // count of 2 and three copies, the third is red, and the colour stays until it is reset.
    for (std::int32_t copy = 0; copy < grid.counts.Count(digit); ++copy, ++mark) {
      if (grid.redRule && grid.savedCounts[digit] < mark) grid.canvas.SetFontColor(kRed);
      DrawMark(grid, digit, mark, text);
    }
    if (withColourRule) grid.canvas.SetFontColor(kBlack);
    for (std::int32_t zero = 0; zero < grid.counts.ZeroMarks(digit); ++zero, ++mark) {
      DrawMark(grid, digit, mark, "0");
    }
  }
}

void DrawSums(const GridDrawing& grid) {
  std::array<std::int64_t, 10> copies{};
  for (int digit = 1; digit <= 9; ++digit) {
    copies[static_cast<std::size_t>(digit)] = grid.counts.Count(digit);
  }
  // Index 0 stays zero; slots 1 to 9 hold each digit's copies.
  const GridSums sums = GridSumsOf(copies);
  const int x = grid.originX;
  const struct {
    ChartPoint at;
    const std::string& text;
  } placed[] = {
      {kDigitGrids.ColumnSumAt(x, 0), sums.columns[0]},
      {kDigitGrids.ColumnSumAt(x, 1), sums.columns[1]},
      {kDigitGrids.ColumnSumAt(x, 2), sums.columns[2]},
      {kDigitGrids.RowSumAt(x, 0), sums.rows[0]},
      {kDigitGrids.RowSumAt(x, 1), sums.rows[1]},
      {kDigitGrids.RowSumAt(x, 2), sums.rows[2]},
      {kDigitGrids.DiagonalSumAt(x, 0), sums.diagonals[0]},
      {kDigitGrids.DiagonalSumAt(x, 1), sums.diagonals[1]},
  };
  grid.canvas.SetFontColor(kBlack);
  for (const auto& sum : placed) grid.canvas.TextOut(sum.at.x, sum.at.y, sum.text);
}

// Both diagonals, the middle row and the middle column, without the 22 and 44 weights.
std::string GridSumRecord(const GridCounts& counts) {
  const auto c = [&](int digit) { return std::int64_t{counts.Count(digit)}; };
  // The 5 is counted once, though both diagonals cross it. Counts 1, 2 and 1 of digits 1, 5 and 9
  // give 1 + 10 + 9 = 20.
  const std::int64_t diagonals = c(1) + 3 * c(3) + 5 * c(5) + 7 * c(7) + 9 * c(9);
  const std::int64_t middleRow = 2 * c(2) + 5 * c(5) + 8 * c(8);
  const std::int64_t middleColumn = 4 * c(4) + 5 * c(5) + 6 * c(6);
  return kRecordBreak + tag::kGridSums + " " + Decimal(diagonals) + "," + Decimal(middleRow) + "," +
         Decimal(middleColumn) + " ";
}

}  // namespace

void GridCounts::ClearAll() { table_ = {}; }

void GridCounts::ClearDigits() {
  for (auto& row : table_) {
    // Column 0, which holds the zeros after each digit, survives this; ClearAll wipes it too.
    for (std::size_t column = 1; column < row.size(); ++column) row[column] = 0;
  }
}

void GridCounts::CountGridDigit(int byte, int previous) {
  // The bytes "30" add one 3 and one zero after 3. A 0 with no digit 1 to 9 before it counts
  // nothing.
  if (byte >= '1' && byte <= '9') {
    ++table_[0][static_cast<std::size_t>(byte - '0')];
  } else if (byte == '0' && previous >= '1' && previous <= '9') {
    ++table_[static_cast<std::size_t>(previous - '0')][0];
  }
}

void DrawGridWithSums(const GridDrawing& grid, RunContext& context, RunHooks& hooks) {
  DrawMarks(grid, true);
  DrawSums(grid);
  hooks.ProcessPendingEvents();
  // The record is appended after the drawing, and the cursor then moves back to the start and on
  // to the date-digits tag, so the next step reads from there.
  context.buffer.AppendText(GridSumRecord(grid.counts));
  context.buffer.SetCursor(0);
  context.buffer.SkipTo(tag::kDateDigitsWithSum);
}

void DrawGridPlain(const GridDrawing& grid) { DrawMarks(grid, false); }

}  // namespace numchart
