// Reading a request's form into the texts of the window's fields.
#include <gtest/gtest.h>

#include <string>

#include "server/ChartRequest.h"
#include "server/FormDecoding.h"

namespace numchart {
namespace {

// Failures are labelled by what. Unreadable cases leave key and value empty, and they are never
// read.
struct DecodingCase {
  const char* what;
  std::string encoded;
  std::string key;
  std::string value;  // of key; ignored when the form is unreadable
  bool readable;
};

class FormDecodingTest : public ::testing::TestWithParam<DecodingCase> {};

TEST_P(FormDecodingTest, DecodesOrSaysWhyNot) {
  const DecodingCase& c = GetParam();
  const DecodedForm form = DecodeForm(c.encoded);
  // A form is readable exactly when it carries no problem text; on a mismatch that text is
  // printed.
  ASSERT_EQ(!form.problem, c.readable) << c.what << ": " << form.problem.value_or("");
  if (!c.readable) return;
  // Each case checks a single key by lookup in the decoded values.
  const auto found = form.values.find(c.key);
  ASSERT_NE(found, form.values.end()) << c.what;
  EXPECT_EQ(found->second, c.value) << c.what;
}

// Plus becomes a blank but an escaped plus stays a plus, and hex may be lower case. Keys are
// decoded too, so "d%61y" repeats "day" and is refused. Only the first '=' splits a pair, a key
// without '=' gets an empty value, and empty pairs vanish. Decoded bytes must form valid UTF-8:
// overlong forms, surrogates and lone continuation bytes are refused, while an escaped NUL is
// kept.
INSTANTIATE_TEST_SUITE_P(
    Cases, FormDecodingTest,
    ::testing::Values(
        DecodingCase{"plain", "day=7&month=3", "month", "3", true},
        DecodingCase{"plus is a blank", "name=jan+novak", "name", "jan novak", true},
        DecodingCase{"escaped plus stays", "name=a%2Bb", "name", "a+b", true},
        DecodingCase{"escaped blank", "name=jan%20novak", "name", "jan novak", true},
        DecodingCase{"lower-case hex", "name=%c5%a1", "name", "\xC5\xA1", true},
        DecodingCase{"escaped key", "birth%5Fsurname=x", "birth_surname", "x", true},
        DecodingCase{"escaped ampersand and equals", "place=a%26b%3Dc", "place", "a&b=c", true},
        DecodingCase{"key without equals", "hour&day=1", "hour", "", true},
        DecodingCase{"empty pairs skipped", "&&day=1&&", "day", "1", true},
        DecodingCase{"equals inside the value", "place=a=b", "place", "a=b", true},
        DecodingCase{"diacritics", "name=J%C3%A1n+Nov%C3%A1k", "name", "J\xC3\xA1n Nov\xC3\xA1k",
                     true},
        DecodingCase{"escaped NUL decodes", "name=a%00b", "name", std::string("a\0b", 3), true},
        DecodingCase{"long value decodes", "place=" + std::string(5000, 'x'), "place",
                     std::string(5000, 'x'), true},
        DecodingCase{"repeated key", "day=7&day=8", "", "", false},
        DecodingCase{"repeated key, once escaped", "day=7&d%61y=8", "", "", false},
        DecodingCase{"truncated escape", "name=a%4", "", "", false},
        DecodingCase{"escape at the end", "name=a%", "", "", false},
        DecodingCase{"escape not hex", "name=%zz", "", "", false},
        DecodingCase{"invalid UTF-8 value", "name=%C3%28", "", "", false},
        DecodingCase{"lone continuation byte", "name=%80", "", "", false},
        DecodingCase{"overlong encoding", "name=%C0%AF", "", "", false},
        DecodingCase{"UTF-16 surrogate", "name=%ED%A0%80", "", "", false},
        DecodingCase{"invalid UTF-8 key", "%FF=1", "", "", false}));

// A date key given empty reads as an empty text, while a missing one stays nullopt. Missing text
// fields default to empty, the format defaults to "html" and today stays empty.
TEST(ChartRequestTest, MissingDateKeysAreFieldsNeverFocused) {
  const ChartRequestReading reading = ReadChartRequest("name=jan+novak&day=");
  ASSERT_TRUE(reading.request);
  const FieldTexts& texts = reading.request->texts;
  EXPECT_EQ(texts.day, std::optional<std::string>(""));
  EXPECT_EQ(texts.month, std::nullopt);
  EXPECT_EQ(texts.year, std::nullopt);
  EXPECT_EQ(texts.name, "jan novak");
  EXPECT_EQ(texts.birthSurname, "");
  EXPECT_EQ(reading.request->format, "html");
  EXPECT_EQ(reading.request->today, "");
}

// The key "submit" matches no field and is dropped without a problem.
TEST(ChartRequestTest, UnknownKeysAreIgnoredAndFormatAndDateRead) {
  const ChartRequestReading reading =
      ReadChartRequest("submit=Prepocitaj&format=png&today=2025-03-07&place=Ko%C5%A1ice");
  ASSERT_TRUE(reading.request);
  EXPECT_EQ(reading.request->format, "png");
  EXPECT_EQ(reading.request->today, "2025-03-07");
  EXPECT_EQ(reading.request->texts.place, "Ko\xC5\xA1ice");
}

// The second person is there when any of its fields holds a text; its year of the chart is
// the first person's.
TEST(ChartRequestTest, ThePartnersFields) {
  // partner_name alone is enough to create the partner here; partner_day is given empty and
  // partner_forecast_year is typed.
  const ChartRequestReading reading = ReadChartRequest(
      "name=jan+novak&forecast_year=2030&partner_day=&partner_name=eva+m&partner_place=Ko%C5%A1ice"
      "&partner_forecast_year=1999");
  ASSERT_TRUE(reading.request);
  ASSERT_TRUE(reading.request->partner);
  const FieldTexts& partner = *reading.request->partner;
  EXPECT_EQ(partner.day, std::optional<std::string>(""));
  EXPECT_EQ(partner.month, std::nullopt);
  EXPECT_EQ(partner.name, "eva m");
  EXPECT_EQ(partner.place, "Ko\xC5\xA1ice");
  // The partner's own forecast year is not kept. PartnerTexts then fills it in with the first
  // person's value, 2030 here, and leaves the other fields as typed.
  EXPECT_EQ(partner.forecastYear, "");
  EXPECT_EQ(PartnerTexts(*reading.request).forecastYear, "2030");
  EXPECT_EQ(PartnerTexts(*reading.request).name, "eva m");

  // Partner fields that are all empty, or a partner_forecast_year alone, leave no partner.
  for (const char* without : {"name=jan+novak", "name=a+b&partner_day=&partner_name=&partner_hour=",
                              "partner_forecast_year=2030"}) {
    const ChartRequestReading alone = ReadChartRequest(without);
    ASSERT_TRUE(alone.request) << without;
    EXPECT_FALSE(alone.request->partner) << without;
  }
  // A single non-empty partner field, here the hour, makes a partner.
  EXPECT_TRUE(ReadChartRequest("partner_hour=1").request->partner);
}

// today needs two-digit month and day, a real calendar date (February 30 fails) and nothing after
// it. A refusal gives no request and a non-empty problem.
TEST(ChartRequestTest, TodayMustBeAnIsoDate) {
  for (const char* today : {"2025-3-7", "2025-02-30", "07.03.2025", "2025-03-07x", "x"}) {
    const ChartRequestReading reading = ReadChartRequest(std::string("today=") + today);
    EXPECT_FALSE(reading.request) << today;
    EXPECT_FALSE(reading.problem.empty()) << today;
  }
}

}  // namespace
}  // namespace numchart
