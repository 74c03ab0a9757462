#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "run/FieldTexts.h"
#include "server/ChartRequest.h"

namespace numchart {

// The form with the window's seven fields and labels, filled in with the texts, the
// messages (UTF-8) above it. Posts to /chart.
std::string FormPage(const FieldTexts& texts, const std::vector<std::string>& messages);

// The chart of a request whose date is pinned, so that the picture and every download show
// the same chart: the picture, "Uskalia: ...", the run's messages and the downloads.
std::string ResultPage(const ChartRequest& pinned, const std::string& label,
                       const std::vector<std::string>& messages);

// A short page for an answer without a chart: a title and one sentence.
std::string MessagePage(std::string_view title, std::string_view text);

// The style sheet of every page (a file of its own: the pages allow no inline style).
std::string_view Stylesheet();

// The text with &, <, > and " written as entities.
std::string HtmlEscaped(std::string_view text);

}  // namespace numchart
