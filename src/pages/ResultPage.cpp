/*
 * Assembles the single-chart result page: the messages, the chart figure, the caller's actions,
 * then the values as text. The figure's aria attributes point to the ids "Popis" and "Uskalia" of
 * its two caption paragraphs, which must keep those ids.
 */
#include "pages/ResultPage.h"

#include "chart/ValueRows.h"
#include "pages/HtmlPage.h"
#include "pages/InlineSvg.h"
#include "pages/ValuesHtml.h"

namespace numchart {
namespace {

// The chart is an image named by the sentence under it, which sends the reader to the values.
constexpr std::string_view kChartAttributes =
    "role=\"img\" aria-labelledby=\"Popis\" aria-describedby=\"Uskalia\" class=\"chart\"";

std::string ChartFigure(const ChartResult& chart) {
  // InlineSvg throws std::invalid_argument when chart.svg holds no svg element.
  return "<figure>\n" + InlineSvg(chart.svg, kChartAttributes) +
         "<figcaption>\n<p id=\"Uskalia\">" +
         HtmlEscaped(ChallengesLabel(std::string(chart.label), Wording::kDocument)) +
         "</p>\n<p id=\"Popis\">Horoskop; jeho hodnoty sú nižšie ako text.</p>\n</figcaption>\n"
         "</figure>\n";
}

std::string ChartValuesSection(const ChartDocument& document) {
  // One PageTexts is built from the interpretations and shared by the values section and the
  // forecast texts.
  const PageTexts texts(document.interpretations);
  return "<section class=\"values\" aria-labelledby=\"Hodnoty\">\n<h2 id=\"Hodnoty\">Hodnoty "
         "horoskopu</h2>\n" +
         ValuesSection(document.values, texts) + ForecastTable(document.forecast) +
         texts.OfForecast() + "</section>\n";
}

}  // namespace

std::string ResultPage(const ChartResult& chart, std::string_view actions) {
  // The actions are inserted unescaped, as HTML; the messages are escaped by MessagesHtml.
  return HtmlPage(kChartPageTitle, "<h1>" + std::string(kChartPageTitle) + "</h1>\n" +
                                       MessagesHtml(chart.messages) + ChartFigure(chart) +
                                       std::string(actions) + ChartValuesSection(chart.document));
}

}  // namespace numchart
