/*
 * Turns interpretation texts into HTML fragments for the result page, escaping every piece of text
 * with HtmlEscaped before it joins the markup. PageTexts keeps only a span over the chart's texts,
 * so their owner must outlive it. Texts without a year belong to the chart's values and are looked
 * up by key; texts with a year make up the forecast's section.
 */
#include "pages/TextsHtml.h"

#include <optional>

#include "document/InterpretationHeading.h"
#include "pages/HtmlPage.h"
#include "texts/TextParagraphs.h"

namespace numchart {
namespace {

// The paragraph's lines kept apart, as typed.
std::string Paragraph(const std::string& paragraph) {
  std::string html = "<p>";
  std::string_view rest(paragraph);
  // Each newline becomes a <br>, so "a\nb" gives <p>a<br>b</p>, and a trailing newline leaves a
  // closing <br> before an empty last piece.
  for (std::size_t end = rest.find('\n'); end != rest.npos; end = rest.find('\n')) {
    html += HtmlEscaped(rest.substr(0, end)) + "<br>";
    rest.remove_prefix(end + 1);
  }
  return html + HtmlEscaped(rest) + "</p>";
}

std::string TextContent(const Interpretation& text) {
  std::string html;
  if (!text.title.empty()) html += "<p class=\"text-title\">" + HtmlEscaped(text.title) + "</p>";
  for (const std::string& paragraph : TextParagraphs(text.text)) html += Paragraph(paragraph);
  return html;
}

}  // namespace

std::string TextTerm(std::string_view caption, const Interpretation& text) {
  return "<div><dt>" + HtmlEscaped(caption) + "</dt><dd class=\"text\">" + TextContent(text) +
         "</dd></div>\n";
}

const Interpretation* PageTexts::Find(std::string_view key) const {
  for (const Interpretation& text : texts_) {
    // Texts with a year are the forecast's and never match a value's key; of several matches, the
    // first in the span wins.
    if (!text.year && text.key == key) return &text;
  }
  return nullptr;
}

std::string PageTexts::Of(std::string_view key) const {
  const Interpretation* text = Find(key);
  return text ? TextContent(*text) : "";
}

std::string PageTexts::OfForecast() const {
  std::string html;
  std::optional<std::int32_t> year;
  for (const Interpretation& text : texts_) {
    if (!text.year) continue;
    // A change of year closes the previous year's list before opening the next heading and list.
    // Texts must therefore come grouped by year, since a year seen again later gets a second
    // heading.
    if (text.year != year) {
      html += std::string(year ? "</dl>\n" : "") + "<h4>" + std::to_string(*text.year) +
              "</h4>\n<dl class=\"texts\">\n";
      year = text.year;
    }
    html += TextTerm(InterpretationHeading(text, Wording::kDocument), text);
  }
  if (html.empty()) return "";
  return "<h3>Výklad prognózy</h3>\n" + html + "</dl>\n";
}

}  // namespace numchart
