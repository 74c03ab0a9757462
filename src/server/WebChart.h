#pragma once

#include <QImage>
#include <filesystem>
#include <string>
#include <vector>

#include "chart/RecordingCanvas.h"
#include "document/ChartDocument.h"
#include "run/FieldTexts.h"
#include "run/Today.h"
#include "server/ChartRequest.h"
#include "server/Site.h"

namespace numchart {

// A chart made for the web: what numchart-cli --output makes of the same texts, in memory.
struct WebChart {
  enum class State { kChart, kRefused, kFailed } state = State::kFailed;
  std::vector<std::string> messages;  // UTF-8, in the order the run gave them
  std::string label;                  // "Uskalia: 4,1,3,3", UTF-8
  QImage image;
  std::vector<RecordingCanvas::Call> calls;  // the run's drawing, for PDF and SVG
  // The texts, the day, the chart's values, the forecast, the messages and the texts of the
  // site's library that apply.
  ChartDocument document;
};

// One run on the site's background with a fresh run context and a private directory of
// short-lived files under the site's parent for them, gone before this returns. Refused: the texts
// never reached the drawing, the messages say why. Failed: an input/output error, the message names
// it. Safe to call from several threads at once; never throws.
WebChart MakeWebChart(const FieldTexts& texts, const Today& today, const SiteSettings& site);

// The date a request names, or the server's date for none. Its stamp is in the Slovak short
// date format ("17. 12. 2027"), as the pages are Slovak, whatever locale the server runs in.
Today TodayOfRequest(const ChartRequest& request);

}  // namespace numchart
