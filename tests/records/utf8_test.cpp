/*
 * Tests ReadUtf8Character, Utf8CodePoints and AppendUtf8: first against tables of boundary and
 * broken cases, then exhaustively against glibc's iconv through GlibcIconv. IconvCodePoints gives
 * the code points iconv reads, or nothing when iconv stops before the end. The exhaustive tests
 * count every disagreement but report only the first five, so one fault does not flood the output.
 */
#include "records/Utf8.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>

#include "records/GlibcIconv.h"

namespace numchart {
namespace {

using testing::GlibcIconv;

// The code points glibc reads from the text, or nothing when it refuses the text.
std::optional<std::u32string> IconvCodePoints(std::string_view text) {
  // A single converter is kept for all calls; Convert resets its state before each text.
  static GlibcIconv converter("UTF-32LE", "UTF-8");
  std::string utf32;
  // Fewer bytes consumed than given means iconv refused a byte.
  if (converter.Convert(text, utf32) != text.size()) return std::nullopt;
  // Each four bytes of the output become one char32_t.
  std::u32string codePoints(utf32.size() / 4, U'\0');
  std::memcpy(codePoints.data(), utf32.data(), utf32.size());
  return codePoints;
}

TEST(Utf8Test, ReadsEachLengthUpToItsLimits) {
  // The smallest and largest value of each length, the values on both sides of the surrogate
  // range, and one case where the byte after the character is left unread.
  const struct {
    const char* text;
    char32_t codePoint;
    std::size_t length;
  } cases[] = {
      {"\x7F", 0x7F, 1},
      {"\xC2\x80", 0x80, 2},
      {"\xDF\xBF", 0x7FF, 2},
      {"\xE0\xA0\x80", 0x800, 3},
      {"\xED\x9F\xBF", 0xD7FF, 3},
      {"\xEE\x80\x80", 0xE000, 3},
      {"\xEF\xBF\xBF", 0xFFFF, 3},
      {"\xF0\x90\x80\x80", 0x10000, 4},
      {"\xF4\x8F\xBF\xBF", 0x10FFFF, 4},
      {"\xC5\xA0x", 0x160, 2},
  };
  for (const auto& c : cases) {
    const std::optional<Utf8Character> character = ReadUtf8Character(c.text);
    ASSERT_TRUE(character) << c.text;
    EXPECT_EQ(character->codePoint, c.codePoint) << c.text;
    EXPECT_EQ(character->length, c.length) << c.text;
  }
  // The explicit length keeps the leading NUL, which reads as code point 0.
  EXPECT_EQ(ReadUtf8Character(std::string_view("\0x", 2))->codePoint, 0u);
}

TEST(Utf8Test, RefusesWhatIsNotWellFormed) {
  const struct {
    const char* why;
    const char* text;
  } cases[] = {
      {"a lone continuation byte", "\x80"},
      {"an overlong two bytes", "\xC1\xBF"},
      {"an overlong three bytes", "\xE0\x9F\xBF"},
      {"an overlong four bytes", "\xF0\x8F\xBF\xBF"},
      {"a surrogate", "\xED\xA0\x80"},
      {"past U+10FFFF", "\xF4\x90\x80\x80"},
      {"a lead of five bytes", "\xF8\x88\x80\x80\x80"},
      {"no byte's lead", "\xFF"},
      {"cut off by the end", "\xE2\x82"},
      {"a letter for the last byte", "\xE2\x82x"},
      {"a letter for the second byte", "\xE2x\xAC"},
  };
  for (const auto& c : cases) {
    EXPECT_FALSE(ReadUtf8Character(c.text)) << c.why;
    // With "ok" in front, the whole text is still refused when the broken part is not first.
    EXPECT_FALSE(Utf8CodePoints(std::string("ok") + c.text)) << c.why;
  }
  // Empty input gives no character, yet an empty string of code points.
  EXPECT_FALSE(ReadUtf8Character(""));
  EXPECT_EQ(Utf8CodePoints(""), std::u32string());
}

// Every code point written and read back, the writing the same as glibc's.
TEST(Utf8Test, EveryCodePointIsWrittenAsIconvWritesIt) {
  static GlibcIconv converter("UTF-8", "UTF-32LE");
  std::size_t disagreements = 0;
  // Every Unicode scalar value; surrogates are skipped because they have no UTF-8 form.
  for (char32_t codePoint = 0; codePoint <= 0x10FFFF; ++codePoint) {
    if (codePoint >= 0xD800 && codePoint <= 0xDFFF) continue;
    std::string written;
    AppendUtf8(codePoint, written);
    std::string expected;
    converter.Convert({reinterpret_cast<const char*>(&codePoint), 4}, expected);
    // The bytes written must match iconv's, and reading them back must give exactly that one code
    // point.
    if (written != expected || Utf8CodePoints(written) != std::u32string(1, codePoint)) {
      if (++disagreements <= 5)
        ADD_FAILURE() << "U+" << std::hex << static_cast<std::uint32_t>(codePoint);
    }
  }
  EXPECT_EQ(disagreements, 0u);
}

// Every string of one, two and three bytes read as glibc reads it.
TEST(Utf8Test, EveryShortStringIsReadAsIconvReadsIt) {
  std::size_t disagreements = 0;
  std::string text;
  const auto compare = [&] {
    if (Utf8CodePoints(text) != IconvCodePoints(text) && ++disagreements <= 5) {
      ADD_FAILURE() << "disagree on " << ::testing::PrintToString(text);
    }
  };
  // 256 one-byte, 65536 two-byte and 16777216 three-byte strings. Two refusals compare equal, as
  // two empty optionals.
  for (int first = 0; first < 256; ++first) {
    text = {static_cast<char>(first)};
    compare();
    for (int second = 0; second < 256; ++second) {
      text = {static_cast<char>(first), static_cast<char>(second)};
      compare();
      for (int third = 0; third < 256; ++third) {
        text = {static_cast<char>(first), static_cast<char>(second), static_cast<char>(third)};
        compare();
      }
    }
  }
  EXPECT_EQ(disagreements, 0u);
}

}  // namespace
}  // namespace numchart
