#include "pages/InlineSvg.h"

#include <array>
#include <stdexcept>

namespace numchart {
namespace {

constexpr std::string_view kSvgOpening = "<svg";

// The svg element's own title and description: the page names the chart, and inside an HTML
// page a title is parsed as HTML, so a writer that left a text of it unescaped would let markup
// into the page.
constexpr std::array<std::pair<std::string_view, std::string_view>, 2> kDroppedElements{{
    {"<title>", "</title>"},
    {"<desc>", "</desc>"},
}};

// Where the svg element opens: "<svg" followed by a blank or the tag's end.
std::size_t SvgElementAt(std::string_view document) {
  for (std::size_t at = document.find(kSvgOpening); at != std::string_view::npos;
       at = document.find(kSvgOpening, at + 1)) {
    const std::size_t next = at + kSvgOpening.size();
    if (next < document.size() &&
        std::string_view(" \t\r\n>").find(document[next]) != std::string_view::npos) {
      return at;
    }
  }
  throw std::invalid_argument("The drawing has no svg element");
}

// The first element of the kind gone, up to its first end tag: the chart's texts stand in
// capitals, so no text of it can hold the end tag.
void DropFirst(std::string& svg, std::string_view start, std::string_view end) {
  const std::size_t from = svg.find(start);
  if (from == std::string::npos) return;
  const std::size_t to = svg.find(end, from);
  if (to == std::string::npos) return;
  svg.erase(from, to + end.size() - from);
}

}  // namespace

std::string InlineSvg(std::string_view document, std::string_view attributes) {
  document.remove_prefix(SvgElementAt(document) + kSvgOpening.size());
  std::string svg =
      std::string(kSvgOpening) + " " + std::string(attributes) + std::string(document);
  for (const auto& [start, end] : kDroppedElements) DropFirst(svg, start, end);
  return svg;
}

}  // namespace numchart
