#include "numerology/WeekdayAndZodiac.h"

#include <array>
#include <string_view>

#include "records/Records.h"

namespace numchart {
namespace {

// The texts of the weekday records, Monday first.
constexpr std::array<std::string_view, 7> kWeekdayTexts{
    "2,9-pondelok-Neptun,Mesiac", "3-utorok-Mars",   "4-streda-Merkur",
    "5-stvrtok-Jupiter",          "6-piatok-Venusa", "7-sobota-Saturn",
    "1,8-nedela-Slnko,Uran",
};

struct ZodiacSign {
  int firstMonth, firstDay, lastMonth, lastDay;
  std::string_view recordText;
  std::string_view plant;
};

// In the order in which they are tested.
constexpr std::array<ZodiacSign, 12> kZodiacSigns{{
    {3, 21, 4, 20, "9-Baran(Drak)-Mars  ohen(+),drevo(-)", "Pupava"},
    {4, 21, 5, 21, "6-Byk(Had)-Venusa zem(-),ohen(-)", "Nechtik"},
    {5, 22, 6, 21, "5-Blizenci(Kon)-Merkur vzduch(+),ohen(+)", "Podbel"},
    {6, 22, 7, 22, "2-Rak(Ovca)-Mesiac voda(-),ohen(-)", "Rumancek"},
    {7, 23, 8, 23, "1-Lev(Opica)-Slnko ohen(+),kov(+)", "Lubovnik"},
    {8, 24, 9, 23, "5-Panna(Kohut)-Merkur zem(-),kov(-)", "Cakanka"},
    {9, 24, 10, 23, "6-Vahy(Pes)-Venusa vzduch(+),kov(+)", "Rebricek"},
    {10, 24, 11, 22, "0-Skorpion(Kanec)-Pluto voda(-),voda(-)", "Puskvorec"},
    {11, 23, 12, 21, "3-Strelec(Potkan)-Jupiter ohen(+),voda(+)", "Prhlava"},
    {12, 22, 1, 20, "8-Kozorozec(Byvol)-Saturn zem(-),voda(-)", "Kostihoj"},
    {1, 21, 2, 19, "4-Vodnar(Tiger)-Uran vzduch(+),drevo(+)", "Medovka"},
    {2, 20, 3, 20, "7-Ryby(Zajac)-Neptun voda(-),drevo(-)", "Skorocel"},
}};

constexpr std::array<std::int32_t, 12> kMonthOffsets{0,   31,  59,  90,  120, 151,
                                                     181, 212, 243, 273, 304, 334};

constexpr std::int64_t FloorDiv(std::int64_t a, std::int64_t b) {
  return a / b - ((a % b != 0) && ((a < 0) != (b < 0)) ? 1 : 0);
}

constexpr bool IsLeapYear(std::int64_t year) { return year % 4 == 0; }
constexpr std::int64_t DaysInYear(std::int64_t year) { return IsLeapYear(year) ? 366 : 365; }

// Days of the whole years first to last (none when last < first), in closed form so that a
// year of many digits costs no more than any other.
constexpr std::int64_t DaysOfYears(std::int64_t first, std::int64_t last) {
  if (last < first) return 0;
  const std::int64_t leapYears = FloorDiv(last, 4) - FloorDiv(first - 1, 4);
  return 365 * (last - first + 1) + leapYears;
}

// A month outside 1 to 12 makes the date contribute nothing within its year.
std::int64_t DayOfYear(std::int32_t day, std::int32_t month, std::int32_t year) {
  if (month < 1 || month > 12) return 0;
  const std::int64_t leapDay = (month >= 3 && IsLeapYear(year)) ? 1 : 0;
  return kMonthOffsets[static_cast<std::size_t>(month - 1)] + leapDay + day;
}

bool Matches(const ZodiacSign& sign, std::int32_t day, std::int32_t month) {
  return (month == sign.firstMonth && day >= sign.firstDay) ||
         (month == sign.lastMonth && day <= sign.lastDay);
}

}  // namespace

std::int64_t WeekdayOf(std::int32_t day, std::int32_t month, std::int32_t year) {
  const std::int64_t dayOfYear = DayOfYear(day, month, year);
  if (year > 2000) {
    // 1 January 2001 is a Monday.
    const std::int64_t n = DaysOfYears(2001, std::int64_t{year} - 1) + dayOfYear;
    return (n - 1) % 7 + 1;
  }
  // 31 December 2000 is a Sunday.
  const std::int64_t n = DaysOfYears(std::int64_t{year} + 1, 2000) + (DaysInYear(year) - dayOfYear);
  return 7 - n % 7;
}

void AppendWeekdayAndZodiac(RunContext& context) {
  RunValues& values = context.values;
  WorkBuffer& buffer = context.buffer;
  const std::int64_t weekday = WeekdayOf(values.birthDay, values.birthMonth, values.birthYear);
  if (weekday >= 1 && weekday <= 7) {
    // The index in size_t, which is 32 bits in WebAssembly.
    const auto index = static_cast<std::size_t>(weekday - 1);
    buffer.AppendText(kRecordBreak + SpacedRecord(tag::kWeekday, kWeekdayTexts[index]));
  }
  for (const ZodiacSign& sign : kZodiacSigns) {
    if (!Matches(sign, values.birthDay, values.birthMonth)) continue;
    buffer.AppendText(kRecordBreak + SpacedRecord(tag::kZodiac, sign.recordText));
    values.plantName = sign.plant;
  }
}

}  // namespace numchart
