/*
 * Holds the frame every page shares, the alert of messages and the escaping that all page builders
 * call.
 */
#include "pages/HtmlPage.h"

#include "records/MarkupText.h"

namespace numchart {

std::string HtmlPage(std::string_view title, std::string_view content) {
  // Only the title is escaped here; the content goes in as it stands, so callers must escape their
  // own texts.
  return "<!DOCTYPE html>\n<html lang=\"sk\">\n<head>\n<meta charset=\"utf-8\">\n"
         "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n<title>" +
         HtmlEscaped(title) +
         "</title>\n<link rel=\"stylesheet\" href=\"/style.css\">\n</head>\n<body>\n<main>\n" +
         std::string(content) + "</main>\n</body>\n</html>\n";
}

std::string MessagesHtml(std::span<const std::string> messages) {
  // With no messages there is no alert element at all.
  if (messages.empty()) return "";
  std::string html = "<div class=\"messages\" role=\"alert\">\n";
  for (const std::string& message : messages) {
    html += "<p class=\"message\">" + HtmlEscaped(message) + "</p>\n";
  }
  return html + "</div>\n";
}

std::string HtmlEscaped(std::string_view text) { return MarkupEscaped(text); }

}  // namespace numchart
