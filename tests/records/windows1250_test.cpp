#include "records/Windows1250.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cstdio>
#include <cwctype>
#include <functional>

#include "records/GlibcIconv.h"
#include "records/Utf8.h"

namespace numchart {
namespace {

using testing::GlibcIconv;

// Where the first tag character (U+E0000 to U+E007F) starts, if anywhere.
std::size_t FirstTagCharacter(std::string_view utf8) {
  for (std::size_t at = utf8.find("\xF3\xA0"); at != std::string_view::npos;
       at = utf8.find("\xF3\xA0", at + 1)) {
    const std::string_view tail = utf8.substr(at + 2, 2);
    if (tail.size() == 2 && (tail[0] == '\x80' || tail[0] == '\x81') &&
        static_cast<unsigned char>(tail[1]) >= 0x80 &&
        static_cast<unsigned char>(tail[1]) <= 0xBF) {
      return at;
    }
  }
  return std::string_view::npos;
}

// The conversion as the program made it through glibc's iconv, a refusal naming the bytes the
// offending character's lead byte announces; but a tag character, which glibc drops without a
// word, is refused as any other character windows-1250 cannot hold.
ConversionResult ExpectedConversion(std::string_view utf8) {
  static GlibcIconv converter("WINDOWS-1250", "UTF-8");
  ConversionResult result;
  const std::size_t consumed =
      converter.Convert(utf8.substr(0, FirstTagCharacter(utf8)), result.text);
  if (consumed == utf8.size()) {
    result.ok = true;
    return result;
  }
  const auto lead = static_cast<unsigned char>(utf8[consumed]);
  const std::size_t length = lead >= 0xF0 && lead <= 0xF7   ? 4
                             : lead >= 0xE0 && lead <= 0xEF ? 3
                             : lead >= 0xC0 && lead <= 0xDF ? 2
                                                            : 1;
  return {false, "", std::string(utf8.substr(consumed, length))};
}

std::string IconvWindows1250ToUtf8(std::string_view text) {
  static GlibcIconv converter("UTF-8", "WINDOWS-1250");
  std::string out;
  while (!text.empty()) {
    const std::size_t consumed = converter.Convert(text, out);
    if (consumed == text.size()) break;
    out += "\xEF\xBF\xBD";
    text.remove_prefix(consumed + 1);
  }
  return out;
}

std::string Hex(std::string_view bytes) {
  std::string hex;
  for (const char c : bytes) {
    char digits[4];
    std::snprintf(digits, sizeof digits, " %02X", static_cast<unsigned char>(c));
    hex += digits;
  }
  return hex;
}

// Every string of the given length whose first byte is one of the given ones.
void ForEachString(std::size_t length, int firstLow, int firstHigh,
                   const std::function<void(const std::string&)>& check) {
  std::string text(length, '\0');
  const std::function<void(std::size_t)> fill = [&](std::size_t at) {
    if (at == length) return check(text);
    const int low = at == 0 ? firstLow : 0;
    const int high = at == 0 ? firstHigh : 0xFF;
    for (int b = low; b <= high; ++b) {
      text[at] = static_cast<char>(b);
      fill(at + 1);
    }
  };
  fill(0);
}

// Counts the texts the table and iconv disagree on, and names the first few.
class Disagreements {
 public:
  void Compare(std::string_view input, const ConversionResult& table,
               const ConversionResult& iconv) {
    if (table.ok == iconv.ok && table.text == iconv.text && table.offending == iconv.offending) {
      return;
    }
    Add(input);
  }
  void Compare(std::string_view input, const std::string& table, const std::string& iconv) {
    if (table != iconv) Add(input);
  }
  std::size_t count() const { return count_; }

 private:
  void Add(std::string_view input) {
    if (++count_ <= 5) ADD_FAILURE() << "the table and iconv disagree on" << Hex(input);
  }
  std::size_t count_ = 0;
};

// glibc drops a tag character without a word and so did the program; the table refuses it.
TEST(Windows1250IconvTest, TagCharactersAreRefusedThatIconvDrops) {
  static GlibcIconv converter("WINDOWS-1250", "UTF-8");
  for (const char* tag : {"\xF3\xA0\x80\x80", "\xF3\xA0\x81\x81", "\xF3\xA0\x81\xBF"}) {
    const std::string text = std::string("jan ") + tag + "novak";
    std::string dropped;
    ASSERT_EQ(converter.Convert(text, dropped), text.size());
    EXPECT_EQ(dropped, "jan novak");
    const ConversionResult result = Utf8ToWindows1250(text);
    EXPECT_FALSE(result.ok);
    EXPECT_EQ(result.offending, tag);
  }
}

// Every code point alone and between two letters, surrogates as the bytes they would have.
TEST(Windows1250IconvTest, EveryCodePointConvertsAsIconvConvertsIt) {
  Disagreements disagreements;
  for (char32_t codePoint = 0; codePoint <= 0x10FFFF; ++codePoint) {
    std::string character;
    AppendUtf8(codePoint, character);
    for (const std::string& text : {character, "a" + character + "b"}) {
      disagreements.Compare(text, Utf8ToWindows1250(text), ExpectedConversion(text));
    }
  }
  EXPECT_EQ(disagreements.count(), 0u);
}

// Broken UTF-8 is refused where iconv refuses it, naming the same bytes: every string of one
// and two bytes, of three bytes after a lead of three or more, and four bytes after a lead of
// four with two continuation bytes.
TEST(Windows1250IconvTest, EveryShortStringConvertsAsIconvConvertsIt) {
  Disagreements disagreements;
  const auto compare = [&](const std::string& text) {
    disagreements.Compare(text, Utf8ToWindows1250(text), ExpectedConversion(text));
  };
  ForEachString(1, 0, 0xFF, compare);
  ForEachString(2, 0, 0xFF, compare);
  ForEachString(3, 0xE0, 0xFF, compare);
  for (int lead = 0xF0; lead <= 0xF7; ++lead) {
    for (int second = 0x80; second <= 0xBF; ++second) {
      for (int third = 0x80; third <= 0xBF; ++third) {
        for (const int last : {0x00, 0x41, 0x7F, 0x80, 0xBF, 0xC0, 0xF4, 0xFF}) {
          compare({static_cast<char>(lead), static_cast<char>(second), static_cast<char>(third),
                   static_cast<char>(last)});
        }
      }
    }
  }
  EXPECT_EQ(disagreements.count(), 0u);
}

TEST(Windows1250IconvTest, EveryStringOfOneAndTwoBytesReadsAsIconvReadsIt) {
  Disagreements disagreements;
  const auto compare = [&](const std::string& text) {
    disagreements.Compare(text, Windows1250ToUtf8(text), IconvWindows1250ToUtf8(text));
  };
  ForEachString(1, 0, 0xFF, compare);
  ForEachString(2, 0, 0xFF, compare);
  EXPECT_EQ(disagreements.count(), 0u);
}

TEST(Windows1250Test, SlovakLettersConvertBothWays) {
  const std::string utf8 = "Štefan Ďurčo Ľubica Ňachaj Ťahúň ô ä €";
  const ConversionResult result = Utf8ToWindows1250(utf8);
  ASSERT_TRUE(result.ok);
  EXPECT_EQ(result.text.size(), 38u);
  EXPECT_EQ(static_cast<unsigned char>(result.text[0]), 0x8A);
  EXPECT_EQ(Windows1250ToUtf8(result.text), utf8);
}

TEST(Windows1250Test, ACharacterOutsideTheCodePageIsNamed) {
  const struct {
    const char* utf8;
    const char* offending;
  } cases[] = {{"Jan 中", "中"},          {"Ĳsbrand", "Ĳ"},
               {"Ann\xC3", "\xC3"},       {"x😀y", "😀"},
               {"jan жnovak", "ж"},       {"jan\xF3\xA0\x81\x81novak", "\xF3\xA0\x81\x81"},
               {"\xE2\x82x", "\xE2\x82x"}};
  for (const auto& c : cases) {
    const ConversionResult result = Utf8ToWindows1250(c.utf8);
    EXPECT_FALSE(result.ok) << c.utf8;
    EXPECT_EQ(result.offending, c.offending);
  }
}

TEST(Windows1250Test, UndefinedBytesBecomeReplacementCharacters) {
  EXPECT_EQ(Windows1250ToUtf8("a\x81"
                              "b"),
            "a\xEF\xBF\xBD"
            "b");
}

TEST(Windows1250Test, TheRunUpperCasesOnlyAToZ) {
  EXPECT_EQ(Windows1250ToUtf8(
                UpperCaseAsciiLetters(Utf8ToWindows1250("štefan novák ľ ß ÷ 9 az{`@[").text)),
            "šTEFAN NOVáK ľ ß ÷ 9 AZ{`@[");
}

TEST(Windows1250Test, TheTitleUpperCasesEveryLetterThatHasACapital) {
  EXPECT_EQ(Windows1250ToUtf8(UpperCaseWindows1250(Utf8ToWindows1250("štefan novák ľ ß ÷ 9").text)),
            "ŠTEFAN NOVÁK Ľ ß ÷ 9");
}

// Every byte against the Unicode case mapping of the C library.
TEST(Windows1250Test, UpperCasingAgreesWithUnicodeForEveryByte) {
  ASSERT_NE(std::setlocale(LC_CTYPE, "C.UTF-8"), nullptr);
  for (int b = 1; b < 256; ++b) {
    const std::string byte(1, static_cast<char>(b));
    const std::string utf8 = Windows1250ToUtf8(byte);
    if (utf8 == "\xEF\xBF\xBD") continue;
    wchar_t wide = 0;
    ASSERT_GT(std::mbtowc(&wide, utf8.c_str(), utf8.size()), 0);
    const wchar_t upper = static_cast<wchar_t>(std::towupper(static_cast<wint_t>(wide)));
    char buffer[8] = {};
    const int length = std::wctomb(buffer, upper);
    const ConversionResult expected = Utf8ToWindows1250(std::string(buffer, length));
    const std::string want = expected.ok ? expected.text : byte;
    EXPECT_EQ(UpperCaseWindows1250(byte), want) << "byte " << b << " " << utf8;
  }
}

}  // namespace
}  // namespace numchart
