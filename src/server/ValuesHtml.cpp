/*
 * Builds the HTML of a chart's values and of its forecast. ValuesSection joins five parts in a
 * fixed order: the rows, the life cycles, the triangle, the challenges and the grids. Each part
 * returns an empty string when its values are empty, so a missing part leaves no heading behind.
 * Captions and values are escaped, while the interpretation texts looked up in PageTexts go in
 * unchanged, as markup. ForecastTable is separate and takes only the forecast years.
 */
#include "server/ValuesHtml.h"

#include <algorithm>
#include <array>

#include "chart/ChartLayout.h"
#include "chart/ValueRows.h"
#include "numerology/ForecastColumns.h"
#include "server/GridTable.h"
#include "server/HtmlPage.h"

namespace numchart {
namespace {

// The caption of a row; a key of no row is named by itself.
std::string CaptionOf(std::string_view key) {
  const ValueRow* row = FindValueRow(key);
  // A key that no ValueRow has is shown as the key itself followed by a colon.
  return row ? CaptionOf(*row) : std::string(key) + ":";
}

// Joins a key and a 1-based number with an underscore: key k and n 3 give k_3.
std::string Numbered(std::string_view key, std::size_t n) {
  return std::string(key) + "_" + std::to_string(n);
}

// A value and, as a second description of its term, its text.
std::string Term(std::string_view caption, std::string_view value, const std::string& text) {
  // The text, when there is one, is a second dd of the same term, marked with the class text.
  return "<div><dt>" + HtmlEscaped(caption) + "</dt><dd>" + HtmlEscaped(value) + "</dd>" +
         (text.empty() ? "" : "<dd class=\"text\">" + text + "</dd>") + "</div>\n";
}

std::string Rows(const ChartValues& values, const PageTexts& texts) {
  if (values.rows.empty()) return "";
  std::string html = "<dl class=\"rows\">\n";
  for (const RowValue& row : values.rows) {
    html += Term(CaptionOf(row.key), row.text, texts.Of(row.key));
  }
  return html + "</dl>\n";
}

std::string LifeCycles(const ChartValues& values, const PageTexts& texts) {
  if (values.lifeCycles.empty()) return "";
  std::string html =
      "<h3>" + std::string(kLifeCyclesName.caption) + "</h3>\n<ol class=\"cycles\">\n";
  // n starts at 1, so text keys are numbered from 1 while the value is read at n - 1: the first
  // cycle's text is under the key ending in _1.
  for (std::size_t n = 1; n <= values.lifeCycles.size(); ++n) {
    const std::string text = texts.Of(Numbered(kLifeCyclesName.key, n));
    html += "<li>" + HtmlEscaped(values.lifeCycles[n - 1]) +
            (text.empty() ? "" : "<div class=\"text\">" + text + "</div>") + "</li>\n";
  }
  return html + "</ol>\n";
}

struct TrianglePart {
  std::string key;
  std::string_view caption;
  const std::string* value;
};

std::string Triangle(const TriangleValues& triangle, const PageTexts& texts) {
  // The three bases, then the four pinnacles under numbered keys; each value points into triangle,
  // which outlives the array.
  const std::array<TrianglePart, 7> parts{{
      {std::string(kTriangleBaseNames[0].key), kTriangleBaseNames[0].caption, &triangle.monthBase},
      {std::string(kTriangleBaseNames[1].key), kTriangleBaseNames[1].caption, &triangle.dayBase},
      {std::string(kTriangleBaseNames[2].key), kTriangleBaseNames[2].caption, &triangle.yearBase},
      {Numbered(kPinnaclesKey, 1), kPinnacleCaptions[0], &triangle.pinnacles[0]},
      {Numbered(kPinnaclesKey, 2), kPinnacleCaptions[1], &triangle.pinnacles[1]},
      {Numbered(kPinnaclesKey, 3), kPinnacleCaptions[2], &triangle.pinnacles[2]},
      {Numbered(kPinnaclesKey, 4), kPinnacleCaptions[3], &triangle.pinnacles[3]},
  }};
  std::string terms;
  for (const TrianglePart& part : parts) {
    // A part with an empty value is left out, and if all seven are empty the triangle gets no
    // heading.
    if (!part.value->empty()) terms += Term(part.caption, *part.value, texts.Of(part.key));
  }
  if (terms.empty()) return "";
  return "<h3>" + std::string(kTriangleName.caption) + "</h3>\n<dl class=\"rows\">\n" + terms +
         "</dl>\n";
}

std::string Challenges(const ChartValues& values, const PageTexts& texts) {
  if (values.challenges.empty()) return "";
  return "<dl class=\"rows\">\n" +
         Term(kChallengesName.caption, values.challenges, texts.Of(kChallengesName.key)) +
         "</dl>\n";
}

// The texts of a grid's cells under the grid, each named by its digit and marks.
std::string GridTexts(const GridValues& grid, const PageTexts& texts) {
  const auto& titles = kDigitGrids.titles;
  // number is the grid's 1-based position in kDigitGrids.titles, found by its title: the second
  // title gives keys grid2_1, grid2_2 and so on, one per cell.
  const auto number = static_cast<std::size_t>(std::find(titles.begin(), titles.end(), grid.title) -
                                               titles.begin() + 1);
  std::string terms;
  for (std::size_t digit = 1; digit <= grid.cells.size(); ++digit) {
    const std::string key = "grid" + std::to_string(number) + "_" + std::to_string(digit);
    const Interpretation* text = texts.Find(key);
    // Only digits with a text are listed; a text with an empty value is named with the empty-cell
    // mark instead of a value.
    if (text == nullptr) continue;
    const std::string cell = "Cislo " + std::to_string(digit);
    terms += TextTerm(text->value.empty() ? cell + " (prazdne)" : cell + ": " + text->value, *text);
  }
  return terms.empty() ? "" : "<dl class=\"texts\">\n" + terms + "</dl>\n";
}

std::string Grids(const ChartValues& values, const PageTexts& texts) {
  if (values.grids.empty()) return "";
  std::string html = "<h3>" + std::string(kGridsName.caption) + "</h3>\n<div class=\"grids\">\n";
  for (const GridValues& grid : values.grids) html += GridTable(grid, GridTexts(grid, texts));
  return html + "</div>\n";
}

// The year heads its row.
std::string ForecastRow(const ForecastYear& year) {
  std::string html = "<tr>";
  for (std::size_t i = 0; i < kForecastPageColumns.size(); ++i) {
    const std::string text =
        HtmlEscaped(CellText(kForecastPageColumns[i].cell(year), kNoValueMark));
    // The first column is the year, marked as the row's header.
    html += i == 0 ? "<th scope=\"row\">" + text + "</th>" : "<td>" + text + "</td>";
  }
  return html + "</tr>\n";
}

std::string ForecastHead() {
  std::string html = "<thead><tr>";
  for (const ForecastColumn& column : kForecastPageColumns) {
    html += "<th scope=\"col\">" + std::string(column.caption) + "</th>";
  }
  return html + "</tr></thead>\n";
}

}  // namespace

std::string ValuesSection(const ChartValues& values, const PageTexts& texts) {
  return Rows(values, texts) + LifeCycles(values, texts) + Triangle(values.triangle, texts) +
         Challenges(values, texts) + Grids(values, texts);
}

std::string ForecastTable(std::span<const ForecastYear> forecast) {
  if (forecast.empty()) return "";
  // The caption states the number of years, 10 for a forecast of ten.
  std::string html = "<table class=\"forecast\">\n<caption>Prognoza na " +
                     std::to_string(forecast.size()) + " rokov</caption>\n" + ForecastHead() +
                     "<tbody>\n";
  for (const ForecastYear& year : forecast) html += ForecastRow(year);
  return html + "</tbody>\n</table>\n";
}

}  // namespace numchart
