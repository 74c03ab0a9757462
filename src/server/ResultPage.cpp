#include "server/ResultPage.h"

#include "output/ChartFileWriter.h"
#include "server/ChartDownloads.h"
#include "server/HtmlPage.h"
#include "server/InlineSvg.h"
#include "server/ValuesHtml.h"

namespace numchart {
namespace {

constexpr std::string_view kTitle = "Numerologicky horoskop";

// The chart is an image named by the sentence under it, which sends the reader to the values.
constexpr std::string_view kChartAttributes =
    "role=\"img\" aria-labelledby=\"Popis\" aria-describedby=\"Uskalia\" class=\"chart\"";

std::string Hidden(std::string_view key, const std::string& value) {
  return "<input type=\"hidden\" name=\"" + std::string(key) + "\" value=\"" + HtmlEscaped(value) +
         "\">\n";
}

// What the form carries: every field given (the year of the chart among them) and the day;
// the button pressed adds the format.
std::string HiddenFields(const ChartRequest& pinned) {
  std::string html;
  for (const FieldSpec& field : kFields) {
    if (IsGiven(pinned.texts, field)) html += Hidden(field.key, TextOf(pinned.texts, field));
  }
  return html + Hidden("today", pinned.today);
}

std::string FormatButton(std::string_view format, std::string_view id, std::string_view classes,
                         std::string_view caption) {
  return "<button id=\"" + std::string(id) + "\" class=\"" + std::string(classes) +
         "\" type=\"submit\" name=\"format\" value=\"" + std::string(format) + "\">" +
         std::string(caption) + "</button>\n";
}

// The downloads, PDF first, and "Novy vypocet", which brings the filled-in form back.
std::string Actions(const ChartRequest& pinned) {
  std::string html =
      "<form class=\"actions\" method=\"post\" action=\"/chart\" accept-charset=\"UTF-8\">\n" +
      HiddenFields(pinned) + "<div class=\"downloads\" role=\"group\" aria-label=\"Stiahnut\">\n";
  for (const ChartDownload& download : ChartDownloads()) {
    const std::string name(download.name);
    html += FormatButton(name, "Stiahnut-" + name, "download " + name, download.caption);
  }
  return html + "</div>\n<p class=\"again\">" +
         FormatButton(kFormFormat, "Novy", "again", "Novy vypocet") + "</p>\n</form>\n";
}

std::string Figure(const WebChart& chart) {
  const QByteArray svg = ChartBytes(
      {chart.image, chart.calls, chart.label, chart.document.forecast}, ChartFormat::kSvg);
  return "<figure>\n" + InlineSvg(svg.toStdString(), kChartAttributes) +
         "<figcaption>\n<p id=\"Uskalia\">" + HtmlEscaped(chart.label) +
         "</p>\n<p id=\"Popis\">Horoskop; jeho hodnoty su nizsie ako text.</p>\n</figcaption>\n"
         "</figure>\n";
}

std::string Values(const WebChart& chart) {
  const PageTexts texts(chart.document.interpretations);
  return "<section class=\"values\" aria-labelledby=\"Hodnoty\">\n<h2 id=\"Hodnoty\">Hodnoty "
         "horoskopu</h2>\n" +
         ValuesSection(chart.document.values, texts) + ForecastTable(chart.document.forecast) +
         texts.OfForecast() + "</section>\n";
}

}  // namespace

std::string ResultPage(const ChartRequest& pinned, const WebChart& chart) {
  return HtmlPage(kTitle, "<h1>" + std::string(kTitle) + "</h1>\n" + MessagesHtml(chart.messages) +
                              Figure(chart) + Actions(pinned) + Values(chart));
}

}  // namespace numchart
