/*
 * Checks how typed field texts become run fields. Dates lose their leading zeros, and
 * NormaliseDateText turns an empty date into "0". ToRunFields keeps dates left out empty, throws
 * UsageError for a non-digit date, and throws RefusedInput, naming the field, for a character
 * windows-1250 cannot hold.
 */
#include <gtest/gtest.h>

#include "cli/CliErrors.h"
#include "cli/FieldTexts.h"

namespace numchart {
namespace {

TEST(FieldTextsTest, DateTextsAreNormalisedAsOnLeavingTheField) {
  const struct {
    const char* in;
    const char* out;
  } cases[] = {{"07", "7"}, {"0000", "0"}, {"", "0"}, {"1968", "1968"}, {"010", "10"}};
  for (const auto& c : cases) EXPECT_EQ(NormaliseDateText(c.in), c.out) << c.in;
}

TEST(FieldTextsTest, DatesLeftOutStayEmptyAndOthersMustBeDigits) {
  FieldTexts texts;
  texts.day = "07";
  texts.name = "jan novak";
  // Month was never set, so it stays "" here, although NormaliseDateText alone would turn "" into
  // "0".
  const RunFields fields = ToRunFields(texts, kDateOptions);
  EXPECT_EQ(fields.day, "7");
  EXPECT_EQ(fields.month, "");
  texts.month = "3a";
  EXPECT_THROW(ToRunFields(texts, kDateOptions), UsageError);
}

TEST(FieldTextsTest, ACharacterOutsideWindows1250IsRefusedByName) {
  FieldTexts texts;
  texts.name = "jan n\xE2\x82\xACvak";  // the euro sign is in windows-1250
  EXPECT_NO_THROW(ToRunFields(texts, kDateOptions));
  texts.place = "\xE4\xB8\xAD";  // a Chinese character is not
  try {
    ToRunFields(texts, kDateOptions);
    FAIL();
  } catch (const RefusedInput& error) {
    EXPECT_STREQ(error.what(),
                 "Znak \"\xE4\xB8\xAD\" v poli Miesto narodenia sa neda zapisat v kodovani "
                 "windows-1250!");
  }
}

}  // namespace
}  // namespace numchart
