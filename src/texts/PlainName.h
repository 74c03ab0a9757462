#pragma once

#include <algorithm>
#include <string_view>

namespace numchart {

// A key or a property a message may name: short lower-case letters, digits and "_", so that
// a message about a file's faults stays one short line whatever the file holds.
inline bool IsPlainName(std::string_view name) {
  constexpr std::size_t kLongestNamed = 60;
  return !name.empty() && name.size() <= kLongestNamed &&
         std::all_of(name.begin(), name.end(), [](char c) {
           return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
         });
}

}  // namespace numchart
