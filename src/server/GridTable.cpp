/*
 * Builds the HTML table of one digit grid. GridTable writes the caption, then a top row holding
 * the first diagonal's sum when the grid has sums, then the three digit rows from DigitRow, then a
 * bottom row of column sums ending with the second diagonal. Each digit cell joins its marks with
 * blanks and states how many are red. Every text passes through HtmlEscaped.
 */
#include "server/GridTable.h"

#include <array>

#include "server/HtmlPage.h"

namespace numchart {
namespace {

// The digits of the table's rows, top to bottom, as the chart stands them.
constexpr std::array<std::array<int, 3>, 3> kRowsOfDigits{{{3, 6, 9}, {2, 5, 8}, {1, 4, 7}}};

// An empty class name gives a bare "<td>" with no class attribute at all.
std::string Cell(std::string_view text, std::string_view className = "") {
  const std::string attribute =
      className.empty() ? "" : " class=\"" + std::string(className) + "\"";
  return "<td" + attribute + ">" + HtmlEscaped(text) + "</td>";
}

// The marks of a digit side by side; how many of them are red is said in words.
std::string DigitCell(const page_values::GridValues& grid, int digit) {
  std::string marks;
  // cells and red are indexed from zero, so digit 5 reads slot 4; the digits come only from
  // kRowsOfDigits, so they stay within 1 to 9.
  for (const std::string& mark : grid.cells[digit - 1]) {
    marks += (marks.empty() ? "" : " ") + mark;
  }
  std::string html = "<td>" + HtmlEscaped(marks);
  // A red count of zero adds nothing; marks "5" and "5" with one red give "5 5 (1 cervene)".
  if (const int red = grid.red[digit - 1]; red > 0) {
    html += " <span class=\"red\">(" + std::to_string(red) + " cervene)</span>";
  }
  return html + "</td>";
}

std::string DigitRow(const page_values::GridValues& grid, int row) {
  std::string html = "<tr>";
  for (int digit : kRowsOfDigits[row]) html += DigitCell(grid, digit);
  // The row's sum goes in a fourth column to the right of its three digits.
  if (grid.hasSums) html += Cell(grid.sums.rows[row], "sum");
  return html + "</tr>\n";
}

std::string SumsRow(const std::array<std::string, 3>& columns, const std::string& diagonal) {
  std::string html = "<tr>";
  for (const std::string& column : columns) html += Cell(column, "sum");
  return html + Cell(diagonal, "sum") + "</tr>\n";
}

}  // namespace

std::string GridTable(const page_values::GridValues& grid) {
  std::string html = "<table class=\"grid\">\n<caption>" + HtmlEscaped(grid.title) + "</caption>\n";
  // Three empty cells push the first diagonal's sum into the fourth column, above the row sums.
  if (grid.hasSums)
    html += "<tr><td></td><td></td><td></td>" + Cell(grid.sums.diagonals[0], "sum") + "</tr>\n";
  for (int row = 0; row < 3; ++row) html += DigitRow(grid, row);
  if (grid.hasSums) html += SumsRow(grid.sums.columns, grid.sums.diagonals[1]);
  return html + "</table>\n";
}

}  // namespace numchart
