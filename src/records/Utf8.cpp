#include "records/Utf8.h"

#include <array>

namespace numchart {
namespace {

// What a lead byte starts: how many bytes, the bits it carries and the range the second byte
// must fall in. The narrowed second-byte ranges are what rules out overlong forms, surrogates
// and code points past U+10FFFF (Unicode's table of well-formed byte sequences).
struct LeadByte {
  unsigned char first;
  unsigned char last;
  std::size_t length;
  unsigned char secondLow;
  unsigned char secondHigh;
};

constexpr std::array<LeadByte, 8> kLeadBytes{{
    {0xC2, 0xDF, 2, 0x80, 0xBF},
    {0xE0, 0xE0, 3, 0xA0, 0xBF},
    {0xE1, 0xEC, 3, 0x80, 0xBF},
    {0xED, 0xED, 3, 0x80, 0x9F},
    {0xEE, 0xEF, 3, 0x80, 0xBF},
    {0xF0, 0xF0, 4, 0x90, 0xBF},
    {0xF1, 0xF3, 4, 0x80, 0xBF},
    {0xF4, 0xF4, 4, 0x80, 0x8F},
}};

const LeadByte* LeadOf(unsigned char byte) {
  for (const LeadByte& lead : kLeadBytes) {
    if (byte >= lead.first && byte <= lead.last) return &lead;
  }
  return nullptr;
}

bool IsContinuation(unsigned char byte) { return byte >= 0x80 && byte <= 0xBF; }

}  // namespace

std::optional<Utf8Character> ReadUtf8Character(std::string_view text) {
  if (text.empty()) return std::nullopt;
  const auto first = static_cast<unsigned char>(text[0]);
  if (first < 0x80) return Utf8Character{first, 1};
  const LeadByte* lead = LeadOf(first);
  if (lead == nullptr || text.size() < lead->length) return std::nullopt;
  const auto second = static_cast<unsigned char>(text[1]);
  if (second < lead->secondLow || second > lead->secondHigh) return std::nullopt;
  // The lead keeps 5, 4 or 3 bits for 2, 3 or 4 bytes; each continuation byte 6.
  char32_t codePoint = first & (0x7Fu >> lead->length);
  for (std::size_t i = 1; i < lead->length; ++i) {
    const auto byte = static_cast<unsigned char>(text[i]);
    if (!IsContinuation(byte)) return std::nullopt;
    codePoint = (codePoint << 6) | (byte & 0x3Fu);
  }
  return Utf8Character{codePoint, lead->length};
}

std::optional<std::u32string> Utf8CodePoints(std::string_view text) {
  std::u32string codePoints;
  while (!text.empty()) {
    const std::optional<Utf8Character> character = ReadUtf8Character(text);
    if (!character) return std::nullopt;
    codePoints += character->codePoint;
    text.remove_prefix(character->length);
  }
  return codePoints;
}

void AppendUtf8(char32_t codePoint, std::string& text) {
  const auto byte = [&text](char32_t bits) { text += static_cast<char>(bits); };
  if (codePoint < 0x80) {
    byte(codePoint);
  } else if (codePoint < 0x800) {
    byte(0xC0 | (codePoint >> 6));
    byte(0x80 | (codePoint & 0x3F));
  } else if (codePoint < 0x10000) {
    byte(0xE0 | (codePoint >> 12));
    byte(0x80 | ((codePoint >> 6) & 0x3F));
    byte(0x80 | (codePoint & 0x3F));
  } else {
    byte(0xF0 | (codePoint >> 18));
    byte(0x80 | ((codePoint >> 12) & 0x3F));
    byte(0x80 | ((codePoint >> 6) & 0x3F));
    byte(0x80 | (codePoint & 0x3F));
  }
}

}  // namespace numchart
