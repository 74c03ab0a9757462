#pragma once

#include <QImage>
#include <filesystem>
#include <string>
#include <string_view>

#include "server/Answer.h"
#include "texts/TextLibrary.h"

namespace numchart {

struct SiteSettings {
  QImage background;                       // the chart's background, painted once
  std::filesystem::path shortLivedParent;  // where each run makes its private directory
  TextLibrary texts;        // the shipped set and the own texts of --texts FILE, read once at start
  std::string offlinePage;  // numchart.html of --offline FILE, read once at start; "": none
};

// Whether the request asks for a chart: the one kind of answer worth a worker thread.
bool AsksForChart(std::string_view method, std::string_view path);

// Every answer but a chart: the form, the style sheet, the health check, the offline page as a
// download when the site has one, 404 and 405. `query` fills the form in again.
Answer AnswerWithoutChart(std::string_view method, std::string_view path, std::string_view query,
                          const SiteSettings& settings);

// The answer to /chart for a form (a query string or a POSTed body): the result page, a chart
// file, or the form again with the reason it was refused (422); format=form gives the form
// filled in with the texts.
Answer AnswerChart(std::string_view form, const SiteSettings& settings);

// A short page for an answer the server gives on its own (413, 414, 431, 503 ...).
Answer ErrorAnswer(int status, std::string_view title, std::string_view text);

}  // namespace numchart
