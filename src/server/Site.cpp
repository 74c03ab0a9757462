#include "server/Site.h"

#include <QDate>
#include <QString>
#include <array>

#include "output/ChartJson.h"
#include "output/ClientReport.h"
#include "server/ChartDownloads.h"
#include "server/ChartRequest.h"
#include "server/Pages.h"
#include "server/ResultPage.h"
#include "server/Stylesheet.h"
#include "server/WebChart.h"

namespace numchart {
namespace {

enum class Page { kForm, kStyle, kHealth, kChart };

struct Route {
  std::string_view path;
  Page page;
  bool takesPost;
};

constexpr std::array<Route, 4> kRoutes{{
    {"/", Page::kForm, false},
    {"/style.css", Page::kStyle, false},
    {"/healthz", Page::kHealth, false},
    {"/chart", Page::kChart, true},
}};

const Route* RouteOf(std::string_view path) {
  for (const Route& route : kRoutes) {
    if (route.path == path) return &route;
  }
  return nullptr;
}

bool Allows(const Route& route, std::string_view method) {
  return method == "GET" || method == "HEAD" || (route.takesPost && method == "POST");
}

Answer MethodNotAllowed(const Route& route) {
  Answer answer = ErrorAnswer(405, "Nepovolena metoda", "Tato adresa tuto metodu neberie.");
  answer.headers.emplace_back("Allow", route.takesPost ? "GET, HEAD, POST" : "GET, HEAD");
  return answer;
}

Answer FormAnswer(std::string_view query) {
  const ChartRequestReading reading = ReadChartRequest(query);
  return {200,
          "text/html; charset=utf-8",
          FormPage(reading.request ? reading.request->texts : FieldTexts(), {}),
          {}};
}

// The chart's date fixed in the request, so that the page and its links show one chart.
ChartRequest Pinned(ChartRequest request) {
  if (request.today.empty()) {
    request.today = QDate::currentDate().toString(Qt::ISODate).toStdString();
  }
  return request;
}

std::string FirstMessage(const WebChart& chart) {
  return chart.messages.empty() ? std::string() : chart.messages.front();
}

std::string DownloadBytes(const ChartDownload& download, const WebChart& chart,
                          const TextLibrary& texts) {
  const ChartDrawing drawing{chart.image, chart.calls, chart.label, chart.document.forecast};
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

Answer FileAnswer(const ChartDownload& download, const WebChart& chart, const TextLibrary& texts) {
  Answer answer{200, download.mediaType, DownloadBytes(download, chart, texts), {}};
  // A download: the page that asked for it stays.
  answer.headers.emplace_back("Content-Disposition",
                              "attachment; filename=\"" + std::string(download.fileName) + "\"");
  return answer;
}

}  // namespace

bool AsksForChart(std::string_view method, std::string_view path) {
  const Route* route = RouteOf(path);
  return route != nullptr && route->page == Page::kChart && Allows(*route, method);
}

Answer AnswerWithoutChart(std::string_view method, std::string_view path, std::string_view query) {
  const Route* route = RouteOf(path);
  if (route == nullptr) return ErrorAnswer(404, "Nenajdene", "Taka stranka tu nie je.");
  if (!Allows(*route, method)) return MethodNotAllowed(*route);
  switch (route->page) {
    case Page::kForm:
      return FormAnswer(query);
    case Page::kStyle:
      return {200, "text/css; charset=utf-8", std::string(Stylesheet()), {}};
    case Page::kHealth:
      return {200, "text/plain; charset=utf-8", "ok\n", {}};
    case Page::kChart:
      break;
  }
  return ErrorAnswer(500, "Chyba servera", "Tato stranka sa neda zostavit.");
}

Answer AnswerChart(std::string_view form, const SiteSettings& settings) {
  const ChartRequestReading reading = ReadChartRequest(form);
  if (!reading.request) return ErrorAnswer(400, "Chybna poziadavka", reading.problem);
  if (reading.request->format == kFormFormat) {
    return {200, "text/html; charset=utf-8", FormPage(reading.request->texts, {}), {}};
  }
  const ChartRequest request = Pinned(*reading.request);
  const auto download = ChartDownloadNamed(request.format);
  const bool json = download && download->content == DownloadContent::kValues;
  if (!download && request.format != kHtmlFormat) {
    return ErrorAnswer(404, "Nenajdene", "Format " + request.format + " tu nie je.");
  }
  const WebChart chart = MakeWebChart(request.texts, TodayOfRequest(request), settings.background,
                                      settings.shortLivedParent);
  switch (chart.state) {
    case WebChart::State::kRefused:
      if (json) return {422, download->mediaType, RefusalJson(FirstMessage(chart)), {}};
      return {422, "text/html; charset=utf-8", FormPage(request.texts, chart.messages), {}};
    case WebChart::State::kFailed:
      return ErrorAnswer(500, "Chyba servera", FirstMessage(chart));
    case WebChart::State::kChart:
      break;
  }
  if (download) return FileAnswer(*download, chart, settings.texts);
  return {200, "text/html; charset=utf-8", ResultPage(request, chart), {}};
}

Answer ErrorAnswer(int status, std::string_view title, std::string_view text) {
  return {status, "text/html; charset=utf-8", MessagePage(title, text), {}};
}

}  // namespace numchart
