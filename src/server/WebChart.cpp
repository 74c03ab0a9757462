/*
 * Runs the program once offscreen for a web request and gathers what the run gives into a
 * WebChart: its state, messages, label, picture, drawing calls and document.
 */
#include "server/WebChart.h"

#include <QDate>
#include <QLocale>
#include <QString>

#include "document/DocumentOfRun.h"
#include "offscreen/LocaleToday.h"
#include "offscreen/OffscreenFrontEnd.h"
#include "offscreen/OffscreenRun.h"
#include "records/Windows1250.h"
#include "run/Run.h"

namespace numchart {
namespace {

void Draw(const FieldTexts& texts, const Today& today, const SiteSettings& site, WebChart& chart) {
  const RunFields fields = ToRunFields(texts, FieldNaming::kCaption);
  // Messages go into chart.messages as the run reports them, so a refusal still carries its
  // reasons.
  OffscreenFrontEnd frontEnd(
      site.background, [&](const std::string& message) { chart.messages.push_back(message); },
      true);
  const RunResult result = RunOffscreen(fields, today, frontEnd, site.shortLivedParent);
  if (result.refused) {
    // A refused run leaves the image, calls and document untouched.
    chart.state = WebChart::State::kRefused;
    return;
  }
  chart.state = WebChart::State::kChart;
  chart.label = Windows1250ToUtf8(result.label);
  chart.image = frontEnd.image();
  // The calls are copied first because the document is built from chart.calls.
  chart.calls.assign(frontEnd.Calls().begin(), frontEnd.Calls().end());
  chart.document = DocumentOfRun(texts, result, chart.calls, chart.messages, site.texts);
}

}  // namespace

WebChart MakeWebChart(const FieldTexts& texts, const Today& today, const SiteSettings& site) {
  return ChartOrWhyNot<WebChart>([&](WebChart& chart) { Draw(texts, today, site, chart); });
}

Today TodayOfRequest(const ChartRequest& request) {
  const QDate date = request.today.empty()
                         ? QDate::currentDate()
                         : QDate::fromString(QString::fromStdString(request.today), Qt::ISODate);
  // The Slovak locale is named explicitly rather than taken from the process.
  return TodayInLocale(date, QLocale(QLocale::Slovak, QLocale::Slovakia));
}

}  // namespace numchart
