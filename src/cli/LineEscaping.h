#pragma once

#include <string>
#include <string_view>

namespace numchart {

// A text as a listing's tab-separated column writes it: a tab, CR, LF or backslash inside it
// as \t, \r, \n, \\, so that each listed thing stays one line.
std::string LineEscaped(std::string_view text);

}  // namespace numchart
