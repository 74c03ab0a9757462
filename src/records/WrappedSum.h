#pragma once

#include <cstdint>

namespace numchart {

// A sum that cannot overflow: numbers read from a stream may be as large as 32 bits hold,
// and a sum of them wraps around as the numbers themselves do.
template <typename... Values>
std::int32_t WrappedSum(Values... values) {
  return static_cast<std::int32_t>((std::int64_t{0} + ... + std::int64_t{values}));
}

}  // namespace numchart
