#include "records/Windows1250.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cwctype>

namespace numchart {
namespace {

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
  } cases[] = {{"Jan 中", "中"}, {"Ĳsbrand", "Ĳ"}, {"Ann\xC3", "\xC3"}, {"x😀y", "😀"}};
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
