/*
 * Builds the input form page and the short message page, both wrapped by HtmlPage. FieldInputs
 * walks kFields twice: first the date fields, grouped in one fieldset, then every other field in a
 * paragraph of its own. Each input is labelled and carries its current text, escaped. Fields that
 * take digits only get numeric input hints and a maximum length.
 */
#include "server/Pages.h"

#include "run/FieldTable.h"
#include "server/HtmlPage.h"

namespace numchart {
namespace {

constexpr std::string_view kTitle = "Numerologicky horoskop";

// Only value is escaped; id, name and extra are inserted as given, so they must not contain a
// quote.
std::string Input(const char* id, const char* name, const std::string& value, const char* extra) {
  return std::string("<input id=\"") + id + "\" name=\"" + name + "\" value=\"" +
         HtmlEscaped(value) + "\" " + extra + ">";
}

constexpr const char* kDigits = "inputmode=\"numeric\" pattern=\"[0-9]*\" autocomplete=\"off\"";

std::string Attributes(const FieldSpec& field) {
  // A field with maxLength 4 gets maxlength="4" size="4" after the digit attributes.
  if (!TakesDigitsOnly(field)) return "autocomplete=\"off\"";
  const std::string length = std::to_string(field.maxLength);
  return std::string(kDigits) + " maxlength=\"" + length + "\" size=\"" + length + "\"";
}

std::string LabelledInput(const FieldTexts& texts, const FieldSpec& field) {
  // objectName is both the input's id and the label's for, which ties the label to its input.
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

}  // namespace

std::string FormPage(const FieldTexts& texts, const std::vector<std::string>& messages) {
  // The hidden format field sends format=html with every post of this form.
  return HtmlPage(kTitle,
                  "<h1>" + std::string(kTitle) + "</h1>\n" + MessagesHtml(messages) +
                      "<form method=\"post\" action=\"/chart\" accept-charset=\"UTF-8\">\n" +
                      FieldInputs(texts) +
                      "<input type=\"hidden\" name=\"format\" value=\"html\">\n"
                      "<p class=\"run\"><button id=\"Spust\" type=\"submit\">Prepocitaj</button>"
                      "</p>\n</form>\n");
}

std::string MessagePage(std::string_view title, std::string_view text) {
  // Both the title and the text are escaped, and the page always ends with a link back to "/".
  return HtmlPage(title, "<h1>" + HtmlEscaped(title) + "</h1>\n<p>" + HtmlEscaped(text) +
                             "</p>\n<p><a href=\"/\">Spat na formular</a></p>\n");
}

}  // namespace numchart
