#pragma once

#include <span>
#include <string>
#include <string_view>

namespace numchart {

// The title of the form and of the chart's page.
inline constexpr std::string_view kChartPageTitle = "Numerologický horoskop";

// The result page's actions, the server's and the offline page's alike: the group of
// downloads and the button back to the form.
inline constexpr std::string_view kDownloadsLabel = "Stiahnuť";
inline constexpr std::string_view kAgainCaption = "Nový výpočet";

// What a table's cell shows for no value.
inline constexpr std::string_view kNoValueMark = "-";

// A whole page in Slovak with the site's style sheet: the title in the head, the body's
// content in its main part. Every page allows no inline style or script.
std::string HtmlPage(std::string_view title, std::string_view content);

// The messages (UTF-8) as an alert above a page's content; nothing for none.
std::string MessagesHtml(std::span<const std::string> messages);

// The text with &, <, > and " written as entities: safe in an element and in an attribute
// in double quotes.
std::string HtmlEscaped(std::string_view text);

}  // namespace numchart
