/*
 * Checks WeekdayOf against std::chrono's calendar, and checks the zodiac record and plant name
 * from AppendWeekdayAndZodiac. Weekdays run ISO style, Monday 1 to Sunday 7, and the edge cases
 * pin what out-of-range input returns. ZodiacRecords resets the buffer of a reused context, runs
 * the step, and drops the leading "=" weekday record so that only zodiac records are compared.
 */
#include <gtest/gtest.h>

#include <chrono>

#include "StreamTestSupport.h"
#include "numerology/WeekdayAndZodiac.h"

namespace numchart {
namespace {

using testing::RecordsOf;

TEST(WeekdayTest, EveryDateFrom1900To2100GetsItsTrueDayOfTheWeek) {
  using namespace std::chrono;
  const sys_days first = year{1900} / March / 1;
  const sys_days last = year{2100} / February / 28;
  for (sys_days day = first; day <= last; day += days{1}) {
    const year_month_day date{day};
    // iso_encoding numbers Monday 1 through Sunday 7, the same scale WeekdayOf is expected to use.
    const auto expected = static_cast<std::int64_t>(weekday{day}.iso_encoding());
    ASSERT_EQ(WeekdayOf(static_cast<std::int32_t>(unsigned{date.day()}),
                        static_cast<std::int32_t>(unsigned{date.month()}),
                        static_cast<std::int32_t>(int{date.year()})),
              expected)
        << int{date.year()} << "-" << unsigned{date.month()} << "-" << unsigned{date.day()};
  }
}

// Day 0 and month 13 give 0 in 2001, but month 13 in 2002 gives 1, so a bad date does not always
// come out as 0; years 0 and 9999 still yield a weekday.
TEST(WeekdayTest, EdgesOfTheCount) {
  const struct {
    std::int32_t day, month, year;
    std::int64_t weekday;
  } cases[] = {
      {1, 1, 2001, 1},  {31, 12, 2000, 7}, {1, 1, 2000, 6}, {29, 2, 2000, 2},
      {28, 2, 1900, 2}, {1, 1, 1900, 7},   {0, 1, 2001, 0}, {5, 13, 2001, 0},
      {5, 13, 2002, 1}, {1, 1, 9999, 2},   {1, 1, 0, 5},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(WeekdayOf(c.day, c.month, c.year), c.weekday)
        << c.day << "." << c.month << "." << c.year;
  }
}

TEST(WeekdayTest, AHugeYearCostsNoMoreThanAnyOther) {
  // Counted in closed form: this returns at once instead of looping over two billion years.
  const std::int64_t weekday = WeekdayOf(1, 1, 2147483647);
  EXPECT_GE(weekday, 1);
  EXPECT_LE(weekday, 7);
}

std::vector<std::string> ZodiacRecords(std::int32_t day, std::int32_t month, RunContext& context) {
  // Only the buffer is cleared, so values such as plantName carry over from the call before, which
  // the bad-month test relies on.
  context.buffer.Clear();
  context.values.birthDay = day;
  context.values.birthMonth = month;
  context.values.birthYear = 1968;
  AppendWeekdayAndZodiac(context);
  auto records = RecordsOf(context.buffer.Bytes());
  if (!records.empty() && records.front().front() == '=') records.erase(records.begin());
  return records;
}

TEST(ZodiacTest, SignsAndPlantsAtTheirBoundaries) {
  const struct {
    std::int32_t day, month;
    const char* record;
    const char* plant;
  } cases[] = {
      {20, 3, "[ 7-Ryby(Zajac)-Neptun voda(-),drevo(-) #", "Skorocel"},
      {21, 3, "[ 9-Baran(Drak)-Mars  ohen(+),drevo(-) #", "Pupava"},
      {22, 12, "[ 8-Kozorozec(Byvol)-Saturn zem(-),voda(-) #", "Kostihoj"},
      {20, 1, "[ 8-Kozorozec(Byvol)-Saturn zem(-),voda(-) #", "Kostihoj"},
      {21, 1, "[ 4-Vodnar(Tiger)-Uran vzduch(+),drevo(+) #", "Medovka"},
      {31, 4, "[ 6-Byk(Had)-Venusa zem(-),ohen(-) #", "Nechtik"},
      {23, 8, "[ 1-Lev(Opica)-Slnko ohen(+),kov(+) #", "Lubovnik"},
      {24, 8, "[ 5-Panna(Kohut)-Merkur zem(-),kov(-) #", "Cakanka"},
      {24, 10, "[ 0-Skorpion(Kanec)-Pluto voda(-),voda(-) #", "Puskvorec"},
  };
  for (const auto& c : cases) {
    RunContext context;
    EXPECT_EQ(ZodiacRecords(c.day, c.month, context), std::vector<std::string>{c.record});
    EXPECT_EQ(context.values.plantName, c.plant);
  }
}

// Day and month are only range-checked here, so even 31.2 must land on exactly one sign.
TEST(ZodiacTest, EveryValidDateMatchesExactlyOneSign) {
  RunContext context;
  for (std::int32_t month = 1; month <= 12; ++month) {
    for (std::int32_t day = 1; day <= 31; ++day) {
      EXPECT_EQ(ZodiacRecords(day, month, context).size(), 1u) << day << "." << month;
    }
  }
}

// Month 13 writes no zodiac record and leaves the plant of the 20.3 run in place.
TEST(ZodiacTest, ABadMonthKeepsThePlantOfTheRunBefore) {
  RunContext context;
  ZodiacRecords(20, 3, context);
  EXPECT_TRUE(ZodiacRecords(5, 13, context).empty());
  EXPECT_EQ(context.values.plantName, "Skorocel");
}

}  // namespace
}  // namespace numchart
