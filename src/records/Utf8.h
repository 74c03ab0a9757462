#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace numchart {

// One character read from the start of a UTF-8 text.
struct Utf8Character {
  char32_t codePoint = 0;
  std::size_t length = 0;  // its bytes
};

// The first character of the text, or nothing when the text does not start with well-formed
// UTF-8 (a stray or missing continuation byte, an overlong form, a surrogate, a code point past
// U+10FFFF, a sequence cut off by the end) or is empty.
std::optional<Utf8Character> ReadUtf8Character(std::string_view text);

// The code points of the text, or nothing when it is not well-formed UTF-8.
std::optional<std::u32string> Utf8CodePoints(std::string_view text);

// The code point (at most U+10FFFF, no surrogate) in UTF-8, after the text.
void AppendUtf8(char32_t codePoint, std::string& text);

}  // namespace numchart
