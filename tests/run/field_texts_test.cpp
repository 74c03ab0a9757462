#include <gtest/gtest.h>

#include <QDate>

#include "run/FieldErrors.h"
#include "run/FieldTexts.h"
#include "run/Today.h"

namespace numchart {
namespace {

TEST(FieldTextsTest, DateTextsAreNormalisedAsOnLeavingTheField) {
  const struct {
    const char* in;
    const char* out;
  } cases[] = {{"07", "7"}, {"0000", "0"}, {"", "0"}, {"1968", "1968"}, {"010", "10"}};
  for (const auto& c : cases) EXPECT_EQ(NormaliseDateText(c.in), c.out) << c.in;
}

TEST(FieldTextsTest, DatesLeftOutStayEmptyAndTheYearOfTheChartIsNeverNormalised) {
  FieldTexts texts;
  texts.day = "07";
  texts.name = "jan novak";
  texts.forecastYear = "02031";
  const RunFields fields = ToRunFields(texts, FieldNaming::kOption);
  EXPECT_EQ(fields.day, "7");
  EXPECT_EQ(fields.month, "");
  EXPECT_EQ(fields.forecastYear, "02031");  // refused later by the field checks, as typed
}

TEST(FieldTextsTest, ADateOfMoreThanDigitsIsNamedAsTheFrontEndNamesIt) {
  const struct {
    FieldNaming naming;
    const char* message;
  } cases[] = {
      {FieldNaming::kOption, "Volba --month berie iba cislice!"},
      {FieldNaming::kColumn, "Stlpec month berie iba cislice!"},
      {FieldNaming::kCaption, "Mesiac narodenia berie iba cislice!"},
  };
  FieldTexts texts;
  texts.month = "3a";
  for (const auto& c : cases) {
    try {
      ToRunFields(texts, c.naming);
      ADD_FAILURE() << c.message;
    } catch (const MalformedField& error) {
      EXPECT_STREQ(error.what(), c.message);
    }
  }
}

TEST(FieldTextsTest, ACharacterOutsideWindows1250IsRefusedByName) {
  FieldTexts texts;
  texts.name = "jan n\xE2\x82\xACvak";  // the euro sign is in windows-1250
  EXPECT_NO_THROW(ToRunFields(texts, FieldNaming::kOption));
  texts.place = "\xE4\xB8\xAD";  // a Chinese character is not
  try {
    ToRunFields(texts, FieldNaming::kOption);
    FAIL();
  } catch (const RefusedInput& error) {
    EXPECT_STREQ(error.what(),
                 "Znak \"\xE4\xB8\xAD\" v poli Miesto narodenia sa neda zapisat v kodovani "
                 "windows-1250!");
  }
}

TEST(TodayOfChartTest, TheYearOfTheChartReplacesTheYearOfTheDay) {
  const struct {
    QDate day;
    const char* year;
    const char* iso;
  } cases[] = {
      {QDate(2025, 3, 7), "", "2025-03-07"},       {QDate(2025, 3, 7), "2031", "2031-03-07"},
      {QDate(2024, 2, 29), "2031", "2031-02-28"},  {QDate(2024, 2, 29), "2028", "2028-02-29"},
      {QDate(2023, 12, 31), "1900", "1900-12-31"},
  };
  for (const auto& c : cases) {
    const Today today = TodayOfChart(c.day, c.year);
    EXPECT_EQ(today.iso, c.iso) << c.year;
    EXPECT_EQ(today.year, today.date.year());
  }
}

}  // namespace
}  // namespace numchart
