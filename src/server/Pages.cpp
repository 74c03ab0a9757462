#include "server/Pages.h"

#include <QString>
#include <array>
#include <optional>

#include "server/ChartDownloads.h"

namespace numchart {
namespace {

constexpr std::string_view kTitle = "Numerologicky horoskop";

std::string PageStart(std::string_view title) {
  return "<!DOCTYPE html>\n<html lang=\"sk\">\n<head>\n<meta charset=\"utf-8\">\n"
         "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n<title>" +
         HtmlEscaped(title) +
         "</title>\n<link rel=\"stylesheet\" href=\"/style.css\">\n</head>\n<body>\n<main>\n";
}

constexpr std::string_view kPageEnd = "</main>\n</body>\n</html>\n";

std::string Messages(const std::vector<std::string>& messages) {
  if (messages.empty()) return "";
  std::string html = "<div class=\"messages\" role=\"alert\">\n";
  for (const std::string& message : messages) {
    html += "<p class=\"message\">" + HtmlEscaped(message) + "</p>\n";
  }
  return html + "</div>\n";
}

std::string Input(const char* id, const char* name, const std::string& value, const char* extra) {
  return std::string("<input id=\"") + id + "\" name=\"" + name + "\" value=\"" +
         HtmlEscaped(value) + "\" " + extra + ">";
}

constexpr const char* kDigits = "inputmode=\"numeric\" pattern=\"[0-9]*\" autocomplete=\"off\"";

std::string Attributes(const FieldSpec& field) {
  if (!TakesDigitsOnly(field)) return "autocomplete=\"off\"";
  const std::string length = std::to_string(field.maxLength);
  return std::string(kDigits) + " maxlength=\"" + length + "\" size=\"" + length + "\"";
}

std::string LabelledInput(const FieldTexts& texts, const FieldSpec& field) {
  const std::string id(field.objectName);
  return "<label for=\"" + id + "\">" + std::string(field.label) + "</label>" +
         Input(id.c_str(), std::string(field.key).c_str(), TextOf(texts, field),
               Attributes(field).c_str());
}

// The date of birth as one group of three parts, then the other fields, each on its line.
std::string FieldInputs(const FieldTexts& texts) {
  std::string html = "<fieldset class=\"date\">\n<legend>Datum narodenia:</legend>\n";
  for (const FieldSpec& field : kFields) {
    if (field.kind == FieldKind::kDate) {
      html += "<span class=\"part\">" + LabelledInput(texts, field) + "</span>\n";
    }
  }
  html += "</fieldset>\n";
  for (const FieldSpec& field : kFields) {
    if (field.kind != FieldKind::kDate) {
      html += "<p class=\"field\">" + LabelledInput(texts, field) + "</p>\n";
    }
  }
  return html;
}

std::string Downloads(const ChartRequest& pinned) {
  std::string html = "<nav class=\"downloads\">\n";
  for (const ChartDownload& download : ChartDownloads()) {
    const std::string href = "/chart?" + ChartQuery(pinned, download.name);
    html += "<a class=\"download " + std::string(download.name) + "\" href=\"" + HtmlEscaped(href) +
            "\" download=\"horoskop." + std::string(download.name) + "\">" + download.caption +
            "</a>\n";
  }
  return html + "</nav>\n";
}

}  // namespace

std::string HtmlEscaped(std::string_view text) {
  const QString escaped =
      QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())).toHtmlEscaped();
  return escaped.toStdString();
}

std::string FormPage(const FieldTexts& texts, const std::vector<std::string>& messages) {
  return PageStart(kTitle) + "<h1>" + std::string(kTitle) + "</h1>\n" + Messages(messages) +
         "<form method=\"post\" action=\"/chart\" accept-charset=\"UTF-8\">\n" +
         FieldInputs(texts) +
         "<input type=\"hidden\" name=\"format\" value=\"html\">\n"
         "<p class=\"run\"><button id=\"Spust\" type=\"submit\">Prepocitaj</button></p>\n"
         "</form>\n" +
         std::string(kPageEnd);
}

std::string ResultPage(const ChartRequest& pinned, const std::string& label,
                       const std::vector<std::string>& messages) {
  const std::string picture = "/chart?" + ChartQuery(pinned, "png");
  return PageStart(kTitle) + Messages(messages) + "<figure>\n<img id=\"Image\" src=\"" +
         HtmlEscaped(picture) +
         "\" width=\"640\" height=\"480\" alt=\"Horoskop\">\n<figcaption id=\"Uskalia\">" +
         HtmlEscaped(label) + "</figcaption>\n</figure>\n" + Downloads(pinned) +
         "<p class=\"again\"><a id=\"Novy\" href=\"" +
         HtmlEscaped("/?" + FieldsQuery(pinned.texts)) + "\">Novy vypocet</a></p>\n" +
         std::string(kPageEnd);
}

std::string MessagePage(std::string_view title, std::string_view text) {
  return PageStart(title) + "<h1>" + HtmlEscaped(title) + "</h1>\n<p>" + HtmlEscaped(text) +
         "</p>\n<p><a href=\"/\">Spat na formular</a></p>\n" + std::string(kPageEnd);
}

std::string_view Stylesheet() {
  return R"(body { margin: 0; font-family: "Liberation Sans", Arial, sans-serif; background: #f0f0f0; }
main { max-width: 40rem; margin: 0 auto; padding: 1rem; background: #fff; }
h1 { font-size: 1.4rem; }
fieldset { border: 0; padding: 0; margin: 0 0 1rem; }
legend, label { display: block; font-weight: bold; margin-bottom: 0.25rem; }
.date .part { display: inline-block; margin-right: 1rem; }
.date label { font-weight: normal; font-size: 0.9rem; }
input { font-size: 1.1rem; padding: 0.5rem; min-height: 2.75rem; box-sizing: border-box; }
.field input { width: 100%; }
.field { margin: 0 0 1rem; }
button, a.download, .again a { display: inline-block; font-size: 1.1rem; padding: 0.7rem 1.4rem;
  min-height: 2.75rem; box-sizing: border-box; }
button { font-weight: bold; }
.messages { border: 2px solid #b00; background: #fee; padding: 0.25rem 1rem; margin-bottom: 1rem; }
.message { color: #900; font-weight: bold; }
figure { margin: 0 0 1rem; }
img { max-width: 100%; height: auto; border: 1px solid #888; }
figcaption { font-family: "Liberation Mono", "Courier New", monospace; font-weight: bold;
  margin-top: 0.5rem; }
.downloads { display: flex; flex-wrap: wrap; gap: 0.5rem; margin-bottom: 1rem; }
a.download, .again a { border: 1px solid #444; color: #000; text-decoration: none;
  background: #eee; }
.again { margin: 0; }
a.download.pdf { background: #1a4d8f; color: #fff; font-weight: bold; font-size: 1.3rem; }
)";
}

}  // namespace numchart
