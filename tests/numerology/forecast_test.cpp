#include "numerology/Forecast.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace numchart {
namespace {

// The records the forecast reads: the header's date, then past the "]" record the "."
// record and the four ":" records of the periods.
std::string Stream(const std::string& date, const std::string& periods) {
  return date + "# JAN NOVAK(sl.KRAL) #\r\n] 9-Opica,zem(+) kov(+) #\r\n" + periods;
}

const std::string kWorkedExample =
    Stream("7.3.1968", ".29#\r\n:29(10)1#\r\n:38(31)4#\r\n:47(5)5#\r\n:56(27)9#");
const std::string kBornIn1975 =
    Stream("12.3.1975", ".35#\r\n:35(6)6#\r\n:44(25)7#\r\n:53(13)4#\r\n:62(25)7#");

// A year of the forecast; no pinnacle for nullptr.
ForecastYear Year(std::int32_t year, std::int32_t vibration, std::int32_t tarot, std::int32_t age,
                  std::optional<int> period, const char* pinnacle) {
  ForecastYear forecast{year, vibration, tarot, age, period, std::nullopt};
  if (pinnacle != nullptr) forecast.pinnacle = pinnacle;
  return forecast;
}

// Born 7.3.1968, the periods open in 1997, 2006, 2015 and 2024. The vibration reduces
// 7 + 3 + year (2035 gives 10, then 1), the tarot splits the same sum while above 22.
TEST(ForecastTest, TheWorkedExampleFrom2025) {
  const std::vector<ForecastYear> expected{
      Year(2025, 1, 10, 57, 4, "9(27)"), Year(2026, 2, 11, 58, 4, "9(27)"),
      Year(2027, 3, 12, 59, 4, "9(27)"), Year(2028, 4, 13, 60, 4, "9(27)"),
      Year(2029, 5, 14, 61, 4, "9(27)"), Year(2030, 6, 6, 62, 4, "9(27)"),
      Year(2031, 7, 7, 63, 4, "9(27)"),  Year(2032, 8, 8, 64, 4, "9(27)"),
      Year(2033, 9, 9, 65, 4, "9(27)"),
  };
  EXPECT_EQ(ForecastOf(kWorkedExample, 2025), expected);
}

// Born 12.3.1975, the periods open in 2010, 2019, 2028 and 2037: before the first the year
// has no period; a pinnacle whose raw sum is one digit is shown alone.
TEST(ForecastTest, PeriodsOpenInTheirYear) {
  const std::vector<ForecastYear> beforeAndInTheFirst{
      Year(2008, 7, 7, 33, std::nullopt, nullptr),
      Year(2009, 8, 8, 34, std::nullopt, nullptr),
      Year(2010, 9, 9, 35, 1, "6"),
      Year(2011, 1, 10, 36, 1, "6"),
      Year(2012, 2, 11, 37, 1, "6"),
      Year(2013, 3, 12, 38, 1, "6"),
      Year(2014, 4, 13, 39, 1, "6"),
      Year(2015, 5, 5, 40, 1, "6"),
      Year(2016, 6, 6, 41, 1, "6"),
  };
  EXPECT_EQ(ForecastOf(kBornIn1975, 2008), beforeAndInTheFirst);

  const std::vector<ForecastYear> acrossTheThird{
      Year(2026, 7, 7, 51, 2, "7(25)"),  Year(2027, 8, 8, 52, 2, "7(25)"),
      Year(2028, 9, 9, 53, 3, "4(13)"),  Year(2029, 1, 10, 54, 3, "4(13)"),
      Year(2030, 2, 11, 55, 3, "4(13)"), Year(2031, 3, 12, 56, 3, "4(13)"),
      Year(2032, 4, 13, 57, 3, "4(13)"), Year(2033, 5, 14, 58, 3, "4(13)"),
      Year(2034, 6, 15, 59, 3, "4(13)"),
  };
  EXPECT_EQ(ForecastOf(kBornIn1975, 2026), acrossTheThird);
}

// A stream whose periods are missing still gives nine years of numbers.
TEST(ForecastTest, WithoutPeriodRecordsNoYearHasAPeriod) {
  const std::vector<ForecastYear> forecast = ForecastOf("7.3.1968# JAN NOVAK(sl.) #", 2025);
  ASSERT_EQ(forecast.size(), 9u);
  EXPECT_EQ(forecast[8], Year(2033, 9, 9, 65, std::nullopt, nullptr));
}

}  // namespace
}  // namespace numchart
