#pragma once

#include <string>
#include <string_view>

namespace numchart {

// UTF-8 text as character data of HTML or XML: &, <, > and " escaped, as Qt's
// toHtmlEscaped() does, so that the server's pages, the SVG and every other writer of markup
// escape alike.
std::string MarkupEscaped(std::string_view utf8);

// As MarkupEscaped, with the control characters that XML 1.0 cannot hold (all below the
// blank but the tab) left out first: a field may carry them.
std::string XmlCharacterData(std::string_view utf8);

}  // namespace numchart
