#include "texts/EntryOrder.h"

#include <algorithm>
#include <string_view>
#include <tuple>

#include "texts/TextKeys.h"

namespace numchart {
namespace {

// Digits a value starts with compared as numbers: fewer digits first, then digit by digit.
auto Order(const TextEntry& entry) {
  const std::string_view value = entry.value;
  const std::size_t digits = std::min(value.find_first_not_of("0123456789"), value.size());
  return std::tuple(TextKeyPosition(entry.key), std::string_view(entry.key), digits,
                    value.substr(0, digits), value);
}

}  // namespace

bool ComesBefore(const TextEntry& left, const TextEntry& right) {
  return Order(left) < Order(right);
}

}  // namespace numchart
