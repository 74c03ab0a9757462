/*
 * Assembles the comparison page for two persons. Its sections are the title, both persons' title
 * lines, the messages, the inline combined grid, the caller's actions and a section of values as
 * text. The order of concatenation is the order on the page. The figure's aria-labelledby points
 * to the id "Popis" of its caption paragraph, so both must stay in step.
 */
#include "pages/ComparisonPage.h"

#include "comparison/CombinedGrid.h"
#include "pages/ComparisonHtml.h"
#include "pages/GridTable.h"
#include "pages/HtmlPage.h"
#include "pages/InlineSvg.h"

namespace numchart {
namespace {

constexpr std::string_view kTitle = "Porovnanie dvoch osôb";

// The grid is an image named by the sentence under it, which sends the reader to its text.
constexpr std::string_view kGridAttributes =
    "role=\"img\" aria-labelledby=\"Popis\" class=\"combined\"";

std::string Persons(const ComparedCharts& charts) {
  // Both title lines are escaped; persons[0] is labelled as the person and persons[1] as the
  // partner.
  return "<dl class=\"rows persons\">\n<div><dt>Osoba:</dt><dd>" +
         HtmlEscaped(TitleLine(charts.persons[0])) + "</dd></div>\n<div><dt>Partner:</dt><dd>" +
         HtmlEscaped(TitleLine(charts.persons[1])) + "</dd></div>\n</dl>\n";
}

std::string CombinedGridFigure(std::string_view gridSvg) {
  // No drawing means no figure. InlineSvg would throw std::invalid_argument for a document without
  // an svg element, an empty one included.
  if (gridSvg.empty()) return "";
  return "<figure>\n" + InlineSvg(gridSvg, kGridAttributes) + "<figcaption>\n<p id=\"Popis\">" +
         std::string(kCombinedGridName.heading) +
         " oboch osôb; jej čísla sú nižšie ako text.</p>\n</figcaption>\n</figure>\n";
}

std::string ComparisonValuesSection(const Comparison& comparison) {
  return "<section class=\"values\" aria-labelledby=\"Hodnoty\">\n<h2 id=\"Hodnoty\">Hodnoty "
         "oboch osôb</h2>\n" +
         ComparedRowsTable(comparison.rows) + "<div class=\"grids\">\n" +
         GridTable(comparison.combinedGrid, kCombinedGridName.heading, "") + "</div>\n" +
         ComparedForecastTable(comparison.forecast) + PairTextsHtml(comparison.interpretations) +
         "</section>\n";
}

}  // namespace

std::string ComparisonPage(const ComparedCharts& charts, std::span<const std::string> messages,
                           std::string_view gridSvg, std::string_view actions) {
  // The actions are inserted unescaped, as HTML; the title and persons are escaped.
  return HtmlPage(kTitle, "<h1>" + std::string(kTitle) + "</h1>\n" + Persons(charts) +
                              MessagesHtml(messages) + CombinedGridFigure(gridSvg) +
                              std::string(actions) + ComparisonValuesSection(charts.comparison));
}

}  // namespace numchart
