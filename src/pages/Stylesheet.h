#pragma once

#include <string_view>

namespace numchart {

// The style sheet of every page, served as /style.css: the pages allow no inline style.
std::string_view Stylesheet();

}  // namespace numchart
