/*
 * Renders the chart's values and its forecast as HTML for the result page. ValuesSection walks the
 * value columns once, in their order, and ValueSections sorts each value it can read into one of
 * five buffers by its part, each with the text PageTexts finds under the column's key. The buffers
 * are then wrapped, each under its heading, in a fixed order, and an empty buffer drops its
 * wrapper too. ForecastTable builds one table row per forecast year, its columns taken from
 * kForecastPageColumns.
 */
#include "pages/ValuesHtml.h"

#include <optional>

#include "chart/ValueRows.h"
#include "document/InterpretationHeading.h"
#include "numerology/ForecastColumns.h"
#include "pages/GridTable.h"
#include "pages/HtmlPage.h"
#include "texts/ValueColumns.h"

namespace numchart {
namespace {

// A value and, as a second description of its term, its text.
std::string Term(std::string_view caption, std::string_view value, const std::string& text) {
  return "<div><dt>" + HtmlEscaped(caption) + ":</dt><dd>" + HtmlEscaped(value) + "</dd>" +
         (text.empty() ? "" : "<dd class=\"text\">" + text + "</dd>") + "</div>\n";
}

std::string LifeCycle(std::string_view value, const std::string& text) {
  return "<li>" + HtmlEscaped(value) +
         (text.empty() ? "" : "<div class=\"text\">" + text + "</div>") + "</li>\n";
}

// The texts of a grid's cells under the grid.
std::string GridTexts(std::size_t grid, const PageTexts& texts) {
  std::string terms;
  for (std::size_t digit = 1; digit <= 9; ++digit) {
    const Interpretation* text = texts.Find(GridKey(grid, std::to_string(digit)));
    if (text != nullptr) terms += TextTerm(InterpretationHeading(*text, Wording::kDocument), *text);
  }
  return terms.empty() ? "" : "<dl class=\"texts\">\n" + terms + "</dl>\n";
}

// The parts of the page in the chart's order, each filled from the value columns.
struct ValueSections {
  std::string rows, lifeCycles, triangle, challenges, grids;

  void Add(const ValueColumn& column, const ChartValues& values, const PageTexts& texts) {
    // The kGridCell, kGridRed and kGridSum cases below add nothing either, so a grid reaches the
    // page only as a whole table, built at its title column.
    if (InsideAGrid(column.part)) return;
    const std::optional<std::string> value = column.read(values);
    // A column without a value for this chart adds nothing, and a part left without values is
    // dropped whole by Section.
    if (!value) return;
    switch (column.part) {
      case ValuePart::kRow:
        rows += Term(column.heading, *value, texts.Of(column.key));
        break;
      case ValuePart::kLifeCycle:
        lifeCycles += LifeCycle(*value, texts.Of(column.key));
        break;
      case ValuePart::kTriangleBase:
      case ValuePart::kPinnacle:
        triangle += Term(column.heading, *value, texts.Of(column.key));
        break;
      case ValuePart::kChallenges:
        challenges += Term(column.heading, *value, texts.Of(column.key));
        break;
      case ValuePart::kGridTitle:
        // Grids are numbered from 1, so grid 1 takes kGridTitles[0]; the dereference relies on
        // ShownGrid giving a grid whenever the title column has a value.
        grids += GridTable(*ShownGrid(values, column.grid), kGridTitles[column.grid - 1].heading,
                           GridTexts(column.grid, texts));
        break;
      case ValuePart::kGridCell:
      case ValuePart::kGridRed:
      case ValuePart::kGridSum:
        break;
    }
  }
};

// The part under its opening and closing tags; nothing for a part without values.
std::string Section(std::string_view opening, const std::string& content,
                    std::string_view closing) {
  // For example, with no life cycles both the <h3> heading and the <ol> are left out, rather than
  // shown empty.
  return content.empty() ? "" : std::string(opening) + content + std::string(closing);
}

std::string Heading(std::string_view caption) { return "<h3>" + std::string(caption) + "</h3>\n"; }

// The year heads its row.
std::string ForecastRow(const ForecastYear& year) {
  std::string html = "<tr>";
  for (std::size_t i = 0; i < kForecastPageColumns.size(); ++i) {
    const std::string text =
        HtmlEscaped(CellText(kForecastPageColumns[i].cell(year), kNoValueMark));
    // Column 0 becomes the row's header cell, so each row is read by its year; every other cell is
    // a <td>, and every cell's text is escaped.
    html += i == 0 ? "<th scope=\"row\">" + text + "</th>" : "<td>" + text + "</td>";
  }
  return html + "</tr>\n";
}

std::string ForecastHead() {
  std::string html = "<thead><tr>";
  for (const ForecastColumn& column : kForecastPageColumns) {
    html += "<th scope=\"col\">" + std::string(column.heading) + "</th>";
  }
  return html + "</tr></thead>\n";
}

}  // namespace

std::string ValuesSection(const ChartValues& values, const PageTexts& texts) {
  ValueSections sections;
  for (const ValueColumn& column : ValueColumns()) sections.Add(column, values, texts);
  // The plain rows and the challenges use the same list markup but stay two separate lists, the
  // challenges coming after the triangle and having no heading of their own.
  constexpr std::string_view kTerms = "<dl class=\"rows\">\n";
  constexpr std::string_view kTermsEnd = "</dl>\n";
  return Section(kTerms, sections.rows, kTermsEnd) +
         Section(Heading(kLifeCyclesName.heading) + "<ol class=\"cycles\">\n", sections.lifeCycles,
                 "</ol>\n") +
         Section(Heading(kTriangleName.heading) + std::string(kTerms), sections.triangle,
                 kTermsEnd) +
         Section(kTerms, sections.challenges, kTermsEnd) +
         Section(Heading(kGridsName.heading) + "<div class=\"grids\">\n", sections.grids,
                 "</div>\n");
}

// Slovak counts years as "1 rok", "2 roky" to "4 roky", and "rokov" from five on (and for none).
std::string ForecastTitle(std::size_t years) {
  // Only the exact counts 2, 3 and 4 take "roky", so 22 gives "rokov" just as 0 and 9 do.
  const char* word = years == 1 ? "rok" : years >= 2 && years <= 4 ? "roky" : "rokov";
  return std::string(kForecastTitle.heading) + " na " + std::to_string(years) + " " + word;
}

std::string ForecastTable(std::span<const ForecastYear> forecast) {
  // No years give no table at all, not an empty table with only its caption.
  if (forecast.empty()) return "";
  std::string html = "<table class=\"forecast\">\n<caption>" + ForecastTitle(forecast.size()) +
                     "</caption>\n" + ForecastHead() + "<tbody>\n";
  for (const ForecastYear& year : forecast) html += ForecastRow(year);
  return html + "</tbody>\n</table>\n";
}

}  // namespace numchart
