#pragma once

#include <QImage>
#include <filesystem>
#include <string>
#include <vector>

#include "document/ChartOfRun.h"
#include "run/FieldTexts.h"
#include "run/Today.h"
#include "server/ChartRequest.h"
#include "server/Site.h"

namespace numchart {

// A chart made for the web: what numchart-cli --output makes of the same texts, in memory,
// and its picture for the PNG and the JPEG.
struct WebChart : ChartOfRun {
  QImage image;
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
