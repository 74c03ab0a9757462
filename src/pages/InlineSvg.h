#pragma once

#include <string>
#include <string_view>

namespace numchart {

// An SVG document as an element of an HTML page, named by the page: whatever stands before
// the svg element (the XML declaration, a doctype, comments) dropped, its own title and
// description dropped, the attributes added to the svg element. Throws std::invalid_argument
// for a document without an svg element.
std::string InlineSvg(std::string_view document, std::string_view attributes);

}  // namespace numchart
