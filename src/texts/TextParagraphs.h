#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace numchart {

// A text's paragraphs: the runs of lines between empty lines (a line of blanks and tabs
// alone counts as empty), each without its last line feed; no empty paragraph.
std::vector<std::string> TextParagraphs(std::string_view text);

}  // namespace numchart
