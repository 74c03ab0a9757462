/*
 * Tests the step that turns typed field texts into run fields, and the day a chart is dated by.
 * NormaliseDateText and ToRunFields shape the date texts. ToRunFields also throws MalformedField
 * or RefusedInput, with a message worded for the front end's FieldNaming. TodayFrom builds a Today
 * from a date and a front-end formatter, and TodayOfChart then moves that Today into the year of
 * the chart.
 */
#include <gtest/gtest.h>

#include <chrono>

#include "run/FieldErrors.h"
#include "run/FieldTexts.h"
#include "run/Today.h"

namespace numchart {
namespace {

TEST(FieldTextsTest, DateTextsAreNormalisedAsOnLeavingTheField) {
  // Leading zeros go, and both an all-zero text and an empty one become "0": "010" gives "10" and
  // "0000" gives "0".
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
  // The month was never set, so it stays empty here, although NormaliseDateText would turn an
  // empty text into "0".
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
  // The letter in "3a" makes every naming throw; only the wording of the message follows the
  // naming.
  texts.month = "3a";
  for (const auto& c : cases) {
    try {
      ToRunFields(texts, c.naming);
      // Reached only when no exception came; the expected message is printed to show which naming
      // failed.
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
    // The message quotes the refused character in the same bytes it was typed in.
    EXPECT_STREQ(error.what(),
                 "Znak \"\xE4\xB8\xAD\" v poli Miesto narodenia sa neda zapisat v kodovani "
                 "windows-1250!");
  }
}

using std::chrono::year_month_day;

// A front end's format as the tests read it back: day, month and year with dots.
std::string Dotted(year_month_day day) {
  // The chrono parts are cast to plain numbers for std::to_string, so 7 March 2025 reads "7. 3.
  // 2025".
  return std::to_string(static_cast<unsigned>(day.day())) + ". " +
         std::to_string(static_cast<unsigned>(day.month())) + ". " +
         std::to_string(static_cast<int>(day.year()));
}

// The stamp is what the front end writes, in windows-1250; what windows-1250 cannot hold gives
// way to the day's digits.
TEST(TodayTest, TheStampIsTheFrontEndsFormatInWindows1250) {
  const year_month_day day{std::chrono::year(2025), std::chrono::March, std::chrono::day(7)};
  const struct {
    const char* written;
    const char* stamp;
  } cases[] = {
      {"7. 3. 2025", "7. 3. 2025"},
      {"piatok 7. marca 2025 \xE2\x80\x93 \xC5\xA0", "piatok 7. marca 2025 \x96 \x8A"},
      {"2025\xE5\xB9\xB4"
       "3\xE6\x9C\x88"
       "7\xE6\x97\xA5",
       "2025-03-07"},
  };
  for (const auto& c : cases) {
    // The formatter ignores the date and returns the case's text, so the stamp depends only on
    // what the front end wrote. Characters windows-1250 holds become its single bytes. When any
    // cannot be held, as in the third case, the stamp falls back to the ISO digits of the day.
    const Today today = TodayFrom(day, [&c](year_month_day) { return std::string(c.written); });
    EXPECT_EQ(today.stamp, c.stamp) << c.written;
    EXPECT_EQ(today.iso, "2025-03-07");
    EXPECT_EQ(today.year, 2025);
  }
}

TEST(TodayOfChartTest, TheYearOfTheChartReplacesTheYearOfTheDay) {
  using std::chrono::day;
  using std::chrono::year;
  // A 29 February moved into a year that is not a leap year, such as 2031, becomes 28 February;
  // moved into 2028 it stays the 29th. An empty year keeps the day unchanged.
  const struct {
    year_month_day day;
    const char* year;
    year_month_day chartDay;
  } cases[] = {
      {{year(2025), std::chrono::March, day(7)}, "", {year(2025), std::chrono::March, day(7)}},
      {{year(2025), std::chrono::March, day(7)}, "2031", {year(2031), std::chrono::March, day(7)}},
      {{year(2024), std::chrono::February, day(29)},
       "2031",
       {year(2031), std::chrono::February, day(28)}},
      {{year(2024), std::chrono::February, day(29)},
       "2028",
       {year(2028), std::chrono::February, day(29)}},
      {{year(2023), std::chrono::December, day(31)},
       "1900",
       {year(1900), std::chrono::December, day(31)}},
      // Refused by the field checks before anything is drawn: the day stays.
      {{year(2025), std::chrono::March, day(7)},
       "99999999999",
       {year(2025), std::chrono::March, day(7)}},
  };
  for (const auto& c : cases) {
    const Today today = TodayOfChart(TodayFrom(c.day, Dotted), c.year);
    EXPECT_EQ(today.date, c.chartDay) << c.year;
    EXPECT_EQ(today.year, static_cast<int>(c.chartDay.year())) << c.year;
    // The stamp is rebuilt for the chart's day rather than kept from the first day: 29.2.2024
    // moved into 2031 reads "28. 2. 2031".
    EXPECT_EQ(today.stamp, Dotted(c.chartDay)) << c.year;
  }
  const Today chartDay =
      TodayOfChart(TodayFrom({year(2024), std::chrono::February, day(29)}, Dotted), "2031");
  EXPECT_EQ(chartDay.iso, "2031-02-28");
}

}  // namespace
}  // namespace numchart
