/*
 * Assembles the result page inside HtmlPage, in this order: heading, the run's messages, the chart
 * figure, the action form and the values section. ChartFigure draws the chart as SVG through
 * ChartBytes and inlines it; its ARIA attributes point by id to the two paragraphs of its caption.
 * ChartValuesSection writes the values and the forecast table, with their texts taken from the
 * document's interpretations.
 */
#include "server/ResultPage.h"

#include "output/ChartFileWriter.h"
#include "server/HtmlPage.h"
#include "server/InlineSvg.h"
#include "server/ResultActions.h"
#include "server/ValuesHtml.h"

namespace numchart {
namespace {

// The chart is an image named by the sentence under it, which sends the reader to the values.
constexpr std::string_view kChartAttributes =
    "role=\"img\" aria-labelledby=\"Popis\" aria-describedby=\"Uskalia\" class=\"chart\"";

std::string ChartFigure(const WebChart& chart) {
  // The SVG is drawn from the chart's image, calls, label and forecast.
  const QByteArray svg = ChartBytes(
      {chart.image, chart.calls, chart.label, chart.document.forecast}, ChartFormat::kSvg);
  // The ids Uskalia and Popis must match the ones named in kChartAttributes, or the figure loses
  // its label and description.
  return "<figure>\n" + InlineSvg(svg.toStdString(), kChartAttributes) +
         "<figcaption>\n<p id=\"Uskalia\">" + HtmlEscaped(chart.label) +
         "</p>\n<p id=\"Popis\">Horoskop; jeho hodnoty su nizsie ako text.</p>\n</figcaption>\n"
         "</figure>\n";
}

std::string ChartValuesSection(const WebChart& chart) {
  // The texts are built once and serve both the values and the forecast's text.
  const PageTexts texts(chart.document.interpretations);
  return "<section class=\"values\" aria-labelledby=\"Hodnoty\">\n<h2 id=\"Hodnoty\">Hodnoty "
         "horoskopu</h2>\n" +
         ValuesSection(chart.document.values, texts) + ForecastTable(chart.document.forecast) +
         texts.OfForecast() + "</section>\n";
}

}  // namespace

std::string ResultPage(const ChartRequest& pinned, const WebChart& chart) {
  return HtmlPage(kChartPageTitle, "<h1>" + std::string(kChartPageTitle) + "</h1>\n" +
                                       MessagesHtml(chart.messages) + ChartFigure(chart) +
                                       ResultActions(pinned) + ChartValuesSection(chart));
}

}  // namespace numchart
