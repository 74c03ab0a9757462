#include "records/Windows1250.h"

#include <algorithm>
#include <array>
#include <optional>
#include <utility>

#include "records/Utf8.h"

namespace numchart {
namespace {

// The characters of the bytes 0x80 to 0xFF; 0 where windows-1250 leaves the byte undefined.
// Every build converts by this table alone: a C library's iconv may turn what it cannot convert
// into something else and report success.
constexpr std::array<char16_t, 128> kUpperHalf{
    0x20AC, 0x0000, 0x201A, 0x0000, 0x201E, 0x2026, 0x2020, 0x2021,  // 80
    0x0000, 0x2030, 0x0160, 0x2039, 0x015A, 0x0164, 0x017D, 0x0179,  // 88
    0x0000, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 90
    0x0000, 0x2122, 0x0161, 0x203A, 0x015B, 0x0165, 0x017E, 0x017A,  // 98
    0x00A0, 0x02C7, 0x02D8, 0x0141, 0x00A4, 0x0104, 0x00A6, 0x00A7,  // A0
    0x00A8, 0x00A9, 0x015E, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x017B,  // A8
    0x00B0, 0x00B1, 0x02DB, 0x0142, 0x00B4, 0x00B5, 0x00B6, 0x00B7,  // B0
    0x00B8, 0x0105, 0x015F, 0x00BB, 0x013D, 0x02DD, 0x013E, 0x017C,  // B8
    0x0154, 0x00C1, 0x00C2, 0x0102, 0x00C4, 0x0139, 0x0106, 0x00C7,  // C0
    0x010C, 0x00C9, 0x0118, 0x00CB, 0x011A, 0x00CD, 0x00CE, 0x010E,  // C8
    0x0110, 0x0143, 0x0147, 0x00D3, 0x00D4, 0x0150, 0x00D6, 0x00D7,  // D0
    0x0158, 0x016E, 0x00DA, 0x0170, 0x00DC, 0x00DD, 0x0162, 0x00DF,  // D8
    0x0155, 0x00E1, 0x00E2, 0x0103, 0x00E4, 0x013A, 0x0107, 0x00E7,  // E0
    0x010D, 0x00E9, 0x0119, 0x00EB, 0x011B, 0x00ED, 0x00EE, 0x010F,  // E8
    0x0111, 0x0144, 0x0148, 0x00F3, 0x00F4, 0x0151, 0x00F6, 0x00F7,  // F0
    0x0159, 0x016F, 0x00FA, 0x0171, 0x00FC, 0x00FD, 0x0163, 0x02D9,  // F8
};
constexpr char32_t kReplacementCharacter = 0xFFFD;

// The byte of a character, or nothing when windows-1250 cannot hold it.
std::optional<unsigned char> ByteOf(char32_t codePoint) {
  if (codePoint < 0x80) return static_cast<unsigned char>(codePoint);
  const auto* found = std::find_if(kUpperHalf.begin(), kUpperHalf.end(), [codePoint](char16_t c) {
    return static_cast<char32_t>(c) == codePoint;
  });
  if (found == kUpperHalf.end()) return std::nullopt;
  return static_cast<unsigned char>(0x80 + (found - kUpperHalf.begin()));
}

// The bytes a refusal names: the sequence the lead byte announces, however malformed.
std::size_t Utf8SequenceLength(unsigned char lead) {
  if (lead < 0x80) return 1;
  if ((lead & 0xE0) == 0xC0) return 2;
  if ((lead & 0xF0) == 0xE0) return 3;
  if ((lead & 0xF8) == 0xF0) return 4;
  return 1;
}

// Lower-case letters of windows-1250 above 127 with their capitals. The block 0xE0 to 0xFE
// mirrors 0xC0 to 0xDE apart from the division sign.
constexpr std::array<std::pair<unsigned char, unsigned char>, 10> kHighLetterPairs{{
    {0x9A, 0x8A},  // š Š
    {0x9C, 0x8C},  // ś Ś
    {0x9D, 0x8D},  // ť Ť
    {0x9E, 0x8E},  // ž Ž
    {0x9F, 0x8F},  // ź Ź
    {0xB3, 0xA3},  // ł Ł
    {0xB9, 0xA5},  // ą Ą
    {0xBA, 0xAA},  // ş Ş
    {0xBE, 0xBC},  // ľ Ľ
    {0xBF, 0xAF},  // ż Ż
}};
constexpr unsigned char kDivisionSign = 0xF7;

constexpr std::array<unsigned char, 256> MakeUpperTable() {
  std::array<unsigned char, 256> table{};
  for (int b = 0; b < 256; ++b) table[b] = static_cast<unsigned char>(b);
  for (int b = 'a'; b <= 'z'; ++b) table[b] = static_cast<unsigned char>(b - 32);
  for (int b = 0xE0; b <= 0xFE; ++b) {
    if (b != kDivisionSign) table[b] = static_cast<unsigned char>(b - 0x20);
  }
  for (auto [lower, upper] : kHighLetterPairs) table[lower] = upper;
  return table;
}
constexpr auto kUpperTable = MakeUpperTable();

}  // namespace

ConversionResult Utf8ToWindows1250(std::string_view utf8) {
  ConversionResult result;
  for (std::size_t at = 0; at < utf8.size();) {
    const std::optional<Utf8Character> character = ReadUtf8Character(utf8.substr(at));
    const std::optional<unsigned char> byte =
        character ? ByteOf(character->codePoint) : std::nullopt;
    if (!byte) {
      const std::size_t length = Utf8SequenceLength(static_cast<unsigned char>(utf8[at]));
      result.offending = std::string(utf8.substr(at, length));
      result.text.clear();
      return result;
    }
    result.text += static_cast<char>(*byte);
    at += character->length;
  }
  result.ok = true;
  return result;
}

std::string Windows1250ToUtf8(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x80) {
      out += c;
      continue;
    }
    const char16_t character = kUpperHalf[byte - 0x80];
    AppendUtf8(character != 0 ? character : kReplacementCharacter, out);
  }
  return out;
}

std::string UpperCaseAsciiLetters(std::string_view text) {
  std::string out(text);
  for (char& c : out) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return out;
}

std::string UpperCaseWindows1250(std::string_view text) {
  std::string out(text);
  for (char& c : out) c = static_cast<char>(kUpperTable[static_cast<unsigned char>(c)]);
  return out;
}

}  // namespace numchart
