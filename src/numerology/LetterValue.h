#pragma once

#include <cstdint>

namespace numchart {

// Pythagorean value of a byte: (c - 65) mod 9 + 1 with a truncating remainder, so A to I
// give 1 to 9, a blank -5 and a hyphen -1.
constexpr std::int32_t LetterValue(int byte) { return (byte - 65) % 9 + 1; }

}  // namespace numchart
