#include "pages/GridTable.h"

#include <array>

#include "chart/ValueRows.h"
#include "pages/HtmlPage.h"

namespace numchart {
namespace {

// The digits of the table's rows, top to bottom, as the chart stands them.
constexpr std::array<std::array<int, 3>, 3> kRowsOfDigits{{{3, 6, 9}, {2, 5, 8}, {1, 4, 7}}};

// The marks of a digit side by side; how many of them are red is said in words.
std::string DigitCell(const GridValues& grid, int digit) {
  std::string marks;
  for (const std::string& mark : grid.cells[digit - 1]) {
    marks += (marks.empty() ? "" : " ") + mark;
  }
  std::string html = "<td>" + HtmlEscaped(marks);
  if (const int red = grid.red[digit - 1]; red > 0) {
    html += " <span class=\"red\">(" + std::to_string(red) + " " +
            std::string(kRedMarksWords.heading) + ")</span>";
  }
  return html + "</td>";
}

std::string Cells(const GridValues& grid) {
  std::string html;
  for (const auto& digits : kRowsOfDigits) {
    html += "<tr>";
    for (int digit : digits) html += DigitCell(grid, digit);
    html += "</tr>\n";
  }
  return html;
}

// The sums in the chart's order: the columns', the rows', the diagonals'.
std::string Sums(const GridSums& sums) {
  const std::array<std::pair<std::string_view, const std::string*>, 8> lines{{
      {kColumnSumCaptions[0], &sums.columns[0]},
      {kColumnSumCaptions[1], &sums.columns[1]},
      {kColumnSumCaptions[2], &sums.columns[2]},
      {kRowSumCaptions[0], &sums.rows[0]},
      {kRowSumCaptions[1], &sums.rows[1]},
      {kRowSumCaptions[2], &sums.rows[2]},
      {kDiagonalSumCaptions[0], &sums.diagonals[0]},
      {kDiagonalSumCaptions[1], &sums.diagonals[1]},
  }};
  std::string html = "<dl class=\"sums\">\n";
  for (const auto& [line, sum] : lines) {
    html += "<div><dt>" + std::string(line) + "</dt><dd>" + HtmlEscaped(*sum) + "</dd></div>\n";
  }
  return html + "</dl>\n";
}

}  // namespace

std::string GridTable(const GridValues& grid, std::string_view heading, std::string_view below) {
  return "<div class=\"grid\">\n<table>\n<caption>" + HtmlEscaped(heading) + "</caption>\n" +
         Cells(grid) + "</table>\n" + (grid.hasSums ? Sums(grid.sums) : "") + std::string(below) +
         "</div>\n";
}

}  // namespace numchart
