#pragma once

#include <cstdint>
#include <string>

namespace numchart {

// Byte classes of the record stream. Bytes are compared as unsigned values: a signed
// char would make the windows-1250 letters above 127 negative.
constexpr bool IsDigit(int b) { return b >= '0' && b <= '9'; }
constexpr bool IsAsciiLetter(int b) { return (b >= 'A' && b <= 'Z') || (b >= 'a' && b <= 'z'); }
constexpr bool IsVowel(int b) {
  return b == 'A' || b == 'E' || b == 'I' || b == 'O' || b == 'U' || b == 'Y';
}
constexpr int ByteValue(char c) { return static_cast<unsigned char>(c); }

// Plain decimal, with a leading "-" only when negative.
inline std::string Decimal(std::int64_t value) { return std::to_string(value); }

}  // namespace numchart
