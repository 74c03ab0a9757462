/*
 * Splits a text into paragraphs at lines that hold only blanks and tabs; a run of such lines
 * closes at most one paragraph, so none is empty.
 */
#include "texts/TextParagraphs.h"

namespace numchart {
namespace {

bool IsBlankLine(std::string_view line) { return line.find_first_not_of(" \t") == line.npos; }

}  // namespace

std::vector<std::string> TextParagraphs(std::string_view text) {
  std::vector<std::string> paragraphs;
  std::string paragraph;
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    const std::string_view line = text.substr(0, end);
    // The last line has no line feed, so then the rest of the text is consumed.
    text.remove_prefix(end == text.npos ? text.size() : end + 1);
    if (!IsBlankLine(line)) {
      // Lines of a paragraph are joined by single line feeds, without any trailing one.
      paragraph += (paragraph.empty() ? "" : "\n") + std::string(line);
    } else if (!paragraph.empty()) {
      paragraphs.push_back(std::move(paragraph));
      paragraph.clear();
    }
  }
  if (!paragraph.empty()) paragraphs.push_back(std::move(paragraph));
  return paragraphs;
}

}  // namespace numchart
