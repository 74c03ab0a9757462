/*
 * Turns an HTTP method, path and query or form into an Answer. A fixed table of routes decides
 * which page a path names and which methods it takes, and any other path gets a 404. AsksForChart
 * picks out the one route whose answer runs a chart, and AnswerWithoutChart builds every other
 * answer directly. AnswerChart reads the form and fixes the chart's date. It then answers with a
 * result page, a download or a refusal, and with a partner it makes a second chart and answers
 * with the comparison. SiteSettings is only read.
 */
#include "server/Site.h"

#include <QDate>
#include <QString>
#include <array>

#include "document/ChartJson.h"
#include "document/ComparisonDocument.h"
#include "document/ComparisonJson.h"
#include "pages/Pages.h"
#include "pages/Stylesheet.h"
#include "report/ClientReport.h"
#include "report/ComparisonSheets.h"
#include "server/ChartDownloads.h"
#include "server/ChartRequest.h"
#include "server/ChartResultPage.h"
#include "server/ComparisonResultPage.h"
#include "server/WebChart.h"

namespace numchart {
namespace {

enum class Page { kForm, kStyle, kHealth, kOffline, kChart };

struct Route {
  std::string_view path;
  Page page;
  bool takesPost;
};

// Paths must match exactly, so a path with a trailing slash, such as /chart/, is no route and gets
// a 404.
constexpr std::array<Route, 5> kRoutes{{
    {"/", Page::kForm, false},
    {"/style.css", Page::kStyle, false},
    {"/healthz", Page::kHealth, false},
    {"/offline", Page::kOffline, false},
    {"/chart", Page::kChart, true},
}};

// A linear search of the five routes, nullptr for a path none of them names.
const Route* RouteOf(std::string_view path) {
  for (const Route& route : kRoutes) {
    if (route.path == path) return &route;
  }
  return nullptr;
}

// GET and HEAD are taken on every route, and POST only where takesPost is set; for example, POST
// /style.css is refused with a 405.
bool Allows(const Route& route, std::string_view method) {
  return method == "GET" || method == "HEAD" || (route.takesPost && method == "POST");
}

Answer MethodNotAllowed(const Route& route) {
  Answer answer = ErrorAnswer(405, "Nepovolená metóda", "Táto adresa túto metódu neberie.");
  // The Allow header lists exactly the methods Allows accepts for this route.
  answer.headers.emplace_back("Allow", route.takesPost ? "GET, HEAD, POST" : "GET, HEAD");
  return answer;
}

// The form links the offline page where the site has one.
std::string SiteFormPage(const FieldTexts& texts, const std::optional<FieldTexts>& partner,
                         const std::vector<std::string>& messages, const SiteSettings& settings) {
  return FormPage(texts, partner, messages, !settings.offlinePage.empty());
}

// A query that reads as a chart request fills the form with its texts and partner; one that does
// not yields the empty form, never an error page.
Answer FormAnswer(std::string_view query, const SiteSettings& settings) {
  const ChartRequestReading reading = ReadChartRequest(query);
  return {200,
          "text/html; charset=utf-8",
          reading.request
              ? SiteFormPage(reading.request->texts, reading.request->partner, {}, settings)
              : SiteFormPage(FieldTexts(), std::nullopt, {}, settings),
          {}};
}

// The chart in any browser, as one file to keep: a download, never a page of this site.
Answer OfflineAnswer(const SiteSettings& settings) {
  if (settings.offlinePage.empty()) {
    return ErrorAnswer(404, "Nenájdené", "Taká stránka tu nie je.");
  }
  Answer answer{200, "text/html; charset=utf-8", settings.offlinePage, {}};
  // attachment makes the browser save the page as numchart.html rather than show it.
  answer.headers.emplace_back("Content-Disposition", "attachment; filename=\"numchart.html\"");
  return answer;
}

// The chart's date fixed in the request, so that the page and its links show one chart.
ChartRequest Pinned(ChartRequest request) {
  // Without a date, the server's current date is written into the request, so the first chart, the
  // partner's chart and the result page all use one day even if the request runs over midnight.
  if (request.today.empty()) {
    request.today = QDate::currentDate().toString(Qt::ISODate).toStdString();
  }
  return request;
}

std::string FirstMessage(const std::vector<std::string>& messages) {
  return messages.empty() ? std::string() : messages.front();
}

std::string DownloadBytes(const ChartDownload& download, const WebChart& chart,
                          const TextLibrary& texts) {
  const ChartDrawing drawing{chart.image, chart.calls, chart.label, chart.document.forecast};
  // Each DownloadContent gives its own bytes: the picture in the asked format, the document as
  // JSON, or the client report as PDF; the return after the switch covers a value outside the
  // three.
  switch (download.content) {
    case DownloadContent::kChartFile:
      return ChartBytes(drawing, download.format).toStdString();
    case DownloadContent::kValues:
      return ChartJson(chart.document);
    case DownloadContent::kReport:
      return ClientReportPdf(drawing, chart.document.values, texts, {}).toStdString();
  }
  return {};
}

std::string ComparisonBytesOf(const ChartDownload& download, const ComparedCharts& charts) {
  switch (download.content) {
    case DownloadContent::kChartFile:
      return ComparisonBytes(charts, download.format).toStdString();
    case DownloadContent::kValues:
      return ComparisonDocumentJson(charts);
    case DownloadContent::kReport:
      return ComparisonReportPdf(charts, {}).toStdString();
  }
  return {};
}

Answer FileAnswer(const ChartDownload& download, std::string bytes, std::string_view fileName) {
  Answer answer{200, download.mediaType, std::move(bytes), {}};
  // A download: the page that asked for it stays.
  answer.headers.emplace_back("Content-Disposition",
                              "attachment; filename=\"" + std::string(fileName) + "\"");
  return answer;
}

bool AsksForValues(const std::optional<ChartDownload>& download) {
  return download && download->content == DownloadContent::kValues;
}

// Input a run refused: the form again with the reason, both persons' texts kept; for JSON the
// first reason alone.
Answer Refusal(const ChartRequest& request, const std::optional<ChartDownload>& download,
               const std::vector<std::string>& messages, const SiteSettings& settings) {
  // A refused values download gets a 422 in the download's media type with only the first reason;
  // every other refusal gets the form again with all reasons, also with 422.
  if (AsksForValues(download)) {
    return {422, download->mediaType, RefusalJson(FirstMessage(messages)), {}};
  }
  return {422,
          "text/html; charset=utf-8",
          SiteFormPage(request.texts, request.partner, messages, settings),
          {}};
}

// What the partner's run said, each message marked as the partner's.
std::vector<std::string> PartnersMessages(const WebChart& partner) {
  std::vector<std::string> messages;
  // kPartnerMessageOpening goes before each message, so the two runs' messages can be told apart
  // on one page.
  for (const std::string& message : partner.messages)
    messages.push_back(std::string(kPartnerMessageOpening) + message);
  return messages;
}

// The second person's chart beside the first's, as of the same day and for the same year of
// the chart; the answer is their comparison.
Answer ComparisonAnswer(const ChartRequest& request, const std::optional<ChartDownload>& download,
                        const WebChart& first, const SiteSettings& settings) {
  // TodayOfRequest of the already pinned request gives the partner's chart the same day as the
  // first.
  const WebChart partner = MakeWebChart(PartnerTexts(request), TodayOfRequest(request), settings);
  switch (partner.state) {
    case WebChart::State::kRefused:
      // A partner's refusal refuses the whole request: the form comes back with the partner's
      // messages.
      return Refusal(request, download, PartnersMessages(partner), settings);
    case WebChart::State::kFailed:
      return ErrorAnswer(500, "Chyba servera", FirstMessage(partner.messages));
    case WebChart::State::kChart:
      break;
  }
  const ComparedCharts charts = CompareCharts(first.document, partner.document, settings.texts);
  if (download) {
    return FileAnswer(*download, ComparisonBytesOf(*download, charts),
                      download->comparisonFileName);
  }
  // The first chart's messages come first, then the partner's with their opening.
  std::vector<std::string> messages = first.messages;
  for (std::string& message : PartnersMessages(partner)) messages.push_back(std::move(message));
  return {200, "text/html; charset=utf-8", ComparisonResultPage(request, charts, messages), {}};
}

}  // namespace

// True only for /chart with GET, HEAD or POST; for an unknown path or another method it is false,
// and AnswerWithoutChart builds the 404 or 405.
bool AsksForChart(std::string_view method, std::string_view path) {
  const Route* route = RouteOf(path);
  return route != nullptr && route->page == Page::kChart && Allows(*route, method);
}

Answer AnswerWithoutChart(std::string_view method, std::string_view path, std::string_view query,
                          const SiteSettings& settings) {
  const Route* route = RouteOf(path);
  // The path is checked before the method, so DELETE /nowhere is a 404, not a 405.
  if (route == nullptr) return ErrorAnswer(404, "Nenájdené", "Taká stránka tu nie je.");
  if (!Allows(*route, method)) return MethodNotAllowed(*route);
  switch (route->page) {
    case Page::kForm:
      return FormAnswer(query, settings);
    case Page::kStyle:
      return {200, "text/css; charset=utf-8", std::string(Stylesheet()), {}};
    case Page::kHealth:
      return {200, "text/plain; charset=utf-8", "ok\n", {}};
    case Page::kOffline:
      return OfflineAnswer(settings);
    // /chart with an allowed method is the case AsksForChart is true for; here it reaches the 500
    // page below.
    case Page::kChart:
      break;
  }
  return ErrorAnswer(500, "Chyba servera", "Táto stránka sa nedá zostaviť.");
}

Answer AnswerChart(std::string_view form, const SiteSettings& settings) {
  const ChartRequestReading reading = ReadChartRequest(form);
  // A form that does not read is a 400 with the reading's problem; format=form skips the run and
  // returns the filled form.
  if (!reading.request) return ErrorAnswer(400, "Chybná požiadavka", reading.problem);
  if (reading.request->format == kFormFormat) {
    return {200,
            "text/html; charset=utf-8",
            SiteFormPage(reading.request->texts, reading.request->partner, {}, settings),
            {}};
  }
  const ChartRequest request = Pinned(*reading.request);
  const auto download = ChartDownloadNamed(request.format);
  // A format that names no download and is not the HTML result page is a 404, before any chart is
  // run.
  if (!download && request.format != kHtmlFormat) {
    return ErrorAnswer(404, "Nenájdené", "Formát " + request.format + " tu nie je.");
  }
  // The first person's chart is made before the partner's, so its refusal or failure alone decides
  // the answer.
  const WebChart chart = MakeWebChart(request.texts, TodayOfRequest(request), settings);
  switch (chart.state) {
    case WebChart::State::kRefused:
      return Refusal(request, download, chart.messages, settings);
    case WebChart::State::kFailed:
      return ErrorAnswer(500, "Chyba servera", FirstMessage(chart.messages));
    case WebChart::State::kChart:
      break;
  }
  // With a partner the answer is the comparison, as a file or a page; without one, it is the first
  // chart's file or its result page.
  if (request.partner) return ComparisonAnswer(request, download, chart, settings);
  if (download) {
    return FileAnswer(*download, DownloadBytes(*download, chart, settings.texts),
                      download->fileName);
  }
  return {200, "text/html; charset=utf-8", ChartResultPage(request, chart), {}};
}

Answer ErrorAnswer(int status, std::string_view title, std::string_view text) {
  return {status, "text/html; charset=utf-8", MessagePage(title, text), {}};
}

}  // namespace numchart
