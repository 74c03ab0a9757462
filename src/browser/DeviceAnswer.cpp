/*
 * Turns a form request into what the page shows. The first person's chart is made first, and only
 * once it is drawn is a partner's chart made, so a refusal or failure of the first run ends the
 * answer there. A chart answer carries its SVG, its JSON and the result page. A comparison answer
 * carries the comparison's JSON and page and the messages of both runs, the partner's marked with
 * the opening text. A refusal sends the form back with its messages; a failure carries messages
 * only.
 */
#include "browser/DeviceAnswer.h"

#include "browser/DeviceChart.h"
#include "document/ChartJson.h"
#include "document/ComparisonDocument.h"
#include "document/ComparisonJson.h"
#include "pages/ComparisonPage.h"
#include "pages/HtmlPage.h"
#include "pages/Pages.h"
#include "pages/ResultPage.h"
#include "svg/ChartSvg.h"

namespace numchart {
namespace {

// What the page offers to do with a chart or a comparison: everything made on the device, so
// these are plain buttons the page's script answers.
std::string Actions(bool comparison) {
  // A comparison gets no print or SVG button, since its answer is built without an SVG; the JSON
  // and "again" buttons are offered in both cases.
  std::string html =
      "<div class=\"actions\">\n<div class=\"downloads\" role=\"group\" "
      "aria-label=\"" +
      std::string(kDownloadsLabel) + "\">\n";
  if (!comparison) {
    html +=
        "<button id=\"Tlacit\" class=\"download pdf\" type=\"button\">Tlačiť</button>\n"
        "<button id=\"Stiahnut-svg\" class=\"download svg\" type=\"button\">SVG</button>\n";
  }
  return html +
         "<button id=\"Stiahnut-json\" class=\"download json\" type=\"button\">JSON</button>\n"
         "</div>\n<p class=\"again\"><button id=\"Novy\" class=\"again\" type=\"button\">" +
         std::string(kAgainCaption) + "</button></p>\n</div>\n";
}

DeviceAnswer Refused(const DeviceRequest& request, std::vector<std::string> messages) {
  DeviceAnswer answer;
  answer.kind = DeviceAnswer::Kind::kRefused;
  // FormPage reads the messages before they are moved into the answer; swapping these two lines
  // would show the form with no messages.
  answer.page = FormPage(request.texts, request.partner, messages, false);
  answer.messages = std::move(messages);
  return answer;
}

// The kind stays at its default of kFailed and the page stays empty, so the caller gets only the
// messages.
DeviceAnswer Failed(std::vector<std::string> messages) {
  DeviceAnswer answer;
  answer.messages = std::move(messages);
  return answer;
}

// Each partner message gets the opening text in front of it, so it can be told apart from the
// first person's on the same page.
std::vector<std::string> PartnersMessages(const DeviceChart& partner) {
  std::vector<std::string> messages;
  for (const std::string& message : partner.messages) {
    messages.push_back(std::string(kPartnerMessageOpening) + message);
  }
  return messages;
}

DeviceAnswer ChartAnswer(const DeviceChart& chart) {
  DeviceAnswer answer;
  answer.kind = DeviceAnswer::Kind::kChart;
  answer.svg = ChartSvg(chart.calls);
  answer.json = ChartJson(chart.document);
  answer.page =
      ResultPage({answer.svg, chart.label, chart.messages, chart.document}, Actions(false));
  answer.messages = chart.messages;
  return answer;
}

DeviceAnswer ComparisonAnswer(const DeviceRequest& request, const Today& today,
                              const TextLibrary& library,
                              const std::filesystem::path& shortLivedParent,
                              const DeviceChart& first) {
  // The partner's chart uses its own run, with the first person's year of the chart, and the same
  // day, library and parent directory.
  const DeviceChart partner =
      MakeDeviceChart(PartnerTextsOf(request), today, library, shortLivedParent);
  switch (partner.state) {
    case DeviceChart::State::kRefused:
      // A refused partner sends the form back with only the partner's marked messages; the first
      // person's messages are not included.
      return Refused(request, PartnersMessages(partner));
    case DeviceChart::State::kFailed:
      return Failed(partner.messages);
    case DeviceChart::State::kChart:
      break;
  }
  const ComparedCharts charts = CompareCharts(first.document, partner.document, library);
  DeviceAnswer answer;
  answer.kind = DeviceAnswer::Kind::kComparison;
  // The first person's messages come before the partner's, so they keep the order of the two runs.
  answer.messages = first.messages;
  for (std::string& message : PartnersMessages(partner)) answer.messages.push_back(message);
  answer.json = ComparisonDocumentJson(charts);
  answer.page = ComparisonPage(charts, answer.messages, "", Actions(true));
  return answer;
}

}  // namespace

DeviceAnswer AnswerOnDevice(const DeviceRequest& request, const Today& today,
                            const TextLibrary& library,
                            const std::filesystem::path& shortLivedParent) {
  const DeviceChart chart = MakeDeviceChart(request.texts, today, library, shortLivedParent);
  switch (chart.state) {
    case DeviceChart::State::kRefused:
      return Refused(request, chart.messages);
    case DeviceChart::State::kFailed:
      return Failed(chart.messages);
    case DeviceChart::State::kChart:
      break;
  }
  // A request with partner texts always becomes a comparison, never a single chart answer.
  if (request.partner) return ComparisonAnswer(request, today, library, shortLivedParent, chart);
  return ChartAnswer(chart);
}

// Default texts, no partner and no messages, so the form opens with every field never focused.
std::string EmptyFormPage() { return FormPage(FieldTexts(), std::nullopt, {}, false); }

}  // namespace numchart
