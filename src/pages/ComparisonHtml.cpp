/*
 * Builds the HTML parts of the two-person comparison: a table of the compared rows, a table of
 * both forecasts and a definition list of the pair texts. Each function joins markup strings. Head
 * and ComparedForecastHead write a header row, and RowOf and YearOf write one body row per item.
 * Both header and body walk the same fixed column list, so their cells line up. The rows table is
 * written even for no rows (an empty tbody), while the forecast table and the texts come out as
 * empty strings when there is nothing to show.
 */
#include "pages/ComparisonHtml.h"

#include <array>
#include <cstdint>

#include "document/InterpretationHeading.h"
#include "pages/HtmlPage.h"
#include "pages/TextsHtml.h"
#include "pages/ValuesHtml.h"
#include "texts/TextKeys.h"

namespace numchart {
namespace {

std::string Cell(std::string_view text) {
  // An empty text becomes kNoValueMark; any other text is escaped. For example, a missing sum
  // reaches here as "" through value_or and shows as "-".
  return "<td>" + (text.empty() ? std::string(kNoValueMark) : HtmlEscaped(text)) + "</td>";
}

std::string HeadCell(std::string_view caption) {
  return "<th scope=\"col\">" + std::string(caption) + "</th>";
}

std::string Head(std::span<const std::string_view> captions) {
  std::string html = "<thead><tr>";
  for (std::string_view caption : captions) html += HeadCell(caption);
  return html + "</tr></thead>\n";
}

// Five headings for the five cells RowOf writes per row: the row's caption, values[0], values[1],
// sum and difference.
constexpr std::array<std::string_view, 5> kRowColumns{"Hodnota", "Osoba", "Partner", "Súčet",
                                                      "Rozdiel"};

std::string RowOf(const ComparedRow& row) {
  // The caption comes from the row's key in document wording and is escaped like the values.
  return "<tr><th scope=\"row\">" + HtmlEscaped(TextKeyCaption(row.key, Wording::kDocument)) +
         "</th>" + Cell(row.values[0]) + Cell(row.values[1]) + Cell(row.sum.value_or("")) +
         Cell(row.difference.value_or("")) + "</tr>\n";
}

// A column a number of both persons, "first / partner".
std::string ComparedForecastHead() {
  // The year heading comes first, then one heading per kComparedForecastColumns entry, in the same
  // order YearOf fills the cells.
  std::string html = "<thead><tr>" + HeadCell(kComparedYearColumn.heading);
  for (const ComparedForecastColumn& compared : kComparedForecastColumns) {
    html += HeadCell(compared.column->heading);
  }
  return html + "</tr></thead>\n";
}

std::string YearOf(const ComparedYear& year) {
  std::string html = "<tr><th scope=\"row\">" + std::to_string(year.year) + "</th>";
  for (const ComparedForecastColumn& compared : kComparedForecastColumns) {
    // numbers is a pointer to a member of ComparedYear, picking that column's pair for the year. A
    // pair {7, 3} becomes "7 / 3"; to_string yields only digits and a minus sign, so no escaping
    // is needed.
    const std::array<std::int32_t, 2>& both = year.*compared.numbers;
    html += "<td>" + std::to_string(both[0]) + " / " + std::to_string(both[1]) + "</td>";
  }
  return html + "</tr>\n";
}

}  // namespace

std::string ComparedRowsTable(std::span<const ComparedRow> rows) {
  std::string html =
      "<table class=\"compared\">\n<caption>Čísla oboch osôb, ich súčty a rozdiely</caption>\n" +
      Head(kRowColumns) + "<tbody>\n";
  for (const ComparedRow& row : rows) html += RowOf(row);
  return html + "</tbody>\n</table>\n";
}

std::string ComparedForecastTable(std::span<const ComparedYear> years) {
  // With no years there is no table at all, not even an empty one.
  if (years.empty()) return "";
  std::string html = "<table class=\"forecast\">\n<caption>" + ForecastTitle(years.size()) +
                     " (osoba / partner)</caption>\n" + ComparedForecastHead() + "<tbody>\n";
  for (const ComparedYear& year : years) html += YearOf(year);
  return html + "</tbody>\n</table>\n";
}

std::string PairTextsHtml(std::span<const Interpretation> texts) {
  if (texts.empty()) return "";
  std::string html = "<h3>Výklad dvojíc</h3>\n<dl class=\"texts\">\n";
  for (const Interpretation& text : texts) {
    // Each text is named by its document-wording heading and rendered by TextTerm.
    html += TextTerm(InterpretationHeading(text, Wording::kDocument), text);
  }
  return html + "</dl>\n";
}

}  // namespace numchart
