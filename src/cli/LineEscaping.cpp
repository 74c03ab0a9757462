/*
 * Escapes text for a one-line, tab-separated listing by swapping each character found in the table
 * for its two-character escape.
 */
#include "cli/LineEscaping.h"

#include <algorithm>
#include <array>
#include <utility>

namespace numchart {
namespace {

constexpr std::array<std::pair<char, const char*>, 4> kLineEscapes{{
    {'\\', "\\\\"},
    {'\t', "\\t"},
    {'\r', "\\r"},
    {'\n', "\\n"},
}};

}  // namespace

std::string LineEscaped(std::string_view text) {
  std::string escaped;
  for (const char c : text) {
    const auto* escape = std::ranges::find(kLineEscapes, c, &std::pair<char, const char*>::first);
    if (escape == kLineEscapes.end()) {
      escaped += c;
    } else {
      escaped += escape->second;
    }
  }
  return escaped;
}

}  // namespace numchart
