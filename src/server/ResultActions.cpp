/*
 * Builds the action form shown under a chart. HiddenFields writes every given field of the pinned
 * request, the partner's given fields under their PartnerKey names, and the pinned day. Then come
 * one submit button per download and a last button for a new calculation; each button posts the
 * format it names, together with the same hidden fields.
 */
#include "server/ResultActions.h"

#include "pages/HtmlPage.h"
#include "server/ChartDownloads.h"

namespace numchart {
namespace {

std::string Hidden(std::string_view key, const std::string& value) {
  // The key is inserted as given, and only the value is escaped.
  return "<input type=\"hidden\" name=\"" + std::string(key) + "\" value=\"" + HtmlEscaped(value) +
         "\">\n";
}

// What the form carries: every field given (the year of the chart among them), the second
// person's given ones and the day; the button pressed adds the format.
std::string HiddenFields(const ChartRequest& pinned) {
  std::string html;
  for (const FieldRow& field : kFields) {
    // A field that was not given leaves no hidden input, so the post carries only what was
    // entered.
    if (IsGiven(pinned.texts, field)) html += Hidden(field.key, TextOf(pinned.texts, field));
  }
  if (pinned.partner) {
    for (const FieldRow& field : kPartnerFields) {
      if (IsGiven(*pinned.partner, field)) {
        html += Hidden(PartnerKey(field), TextOf(*pinned.partner, field));
      }
    }
  }
  // today is always included, so every download is drawn for the same day as the page.
  return html + Hidden("today", pinned.today);
}

std::string FormatButton(std::string_view format, std::string_view id, std::string_view classes,
                         std::string_view caption) {
  return "<button id=\"" + std::string(id) + "\" class=\"" + std::string(classes) +
         "\" type=\"submit\" name=\"format\" value=\"" + std::string(format) + "\">" +
         std::string(caption) + "</button>\n";
}

}  // namespace

std::string ResultActions(const ChartRequest& pinned) {
  std::string html =
      "<form class=\"actions\" method=\"post\" action=\"/chart\" accept-charset=\"UTF-8\">\n" +
      HiddenFields(pinned) + "<div class=\"downloads\" role=\"group\" aria-label=\"" +
      std::string(kDownloadsLabel) + "\">\n";
  for (const ChartDownload& download : ChartDownloads()) {
    const std::string name(download.name);
    // A download named "pdf" gets id "Stiahnut-pdf", classes "download pdf", and posts format=pdf.
    html += FormatButton(name, "Stiahnut-" + name, "download " + name, download.caption);
  }
  return html + "</div>\n<p class=\"again\">" +
         FormatButton(kFormFormat, "Novy", "again", kAgainCaption) + "</p>\n</form>\n";
}

}  // namespace numchart
