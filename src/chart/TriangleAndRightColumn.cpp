#include <array>
#include <cstdlib>
#include <optional>

#include "chart/ChartWalk.h"
#include "numerology/LifePeriodsStep.h"
#include "numerology/Reductions.h"
#include "numerology/YearlyNumbers.h"
#include "records/Bytes.h"
#include "records/HeaderDate.h"
#include "records/RecordTags.h"

// The right column (childhood, youth and maturity, the year of change, the four periods,
// the yearly vibration and the growth tarot) and the pinnacle triangle with the challenges.

namespace numchart {
namespace {

// A base of the triangle: the value reduced to a digit, with the unreduced value in
// parentheses when it has two digits.
std::string BaseText(std::int32_t value) {
  const std::int32_t reduced = ReduceToDigit(value);
  return value > 9 ? Decimal(reduced) + tag::kRawOpen + Decimal(value) + tag::kRawClose
                   : Decimal(reduced);
}

struct TriangleBases {
  std::int32_t month, day, yearSum, year;
};

TriangleBases BasesOf(std::int32_t day, std::int32_t month, std::int32_t year) {
  const std::int32_t yearSum = ReduceYear(year);
  return {ReduceToDigit(month), ReduceToDigit(day), yearSum, ReduceToDigit(yearSum)};
}

// "Uskalia: " and the challenges up to the first that is 0; the first is always shown.
std::string ChallengeLabel(const TriangleBases& b) {
  const std::int64_t first = std::llabs(std::int64_t{b.month} - b.day);
  const std::int64_t second = std::llabs(std::int64_t{b.year} - b.day);
  const std::int64_t third = std::llabs(std::int64_t{b.year} - b.month);
  const std::array<std::int64_t, 3> later{second, third, std::llabs(first - second)};
  std::string label = "Uskalia: " + Decimal(first);
  for (std::int64_t challenge : later) {
    if (challenge == 0) break;
    label += "," + Decimal(challenge);
  }
  return label;
}

// The number of the year before the chart's and of the chart's: "4,5".
std::string LastYearAndThis(const ChartWalk& walk,
                            std::int32_t (*number)(std::int32_t, std::int32_t, std::int32_t)) {
  const std::int32_t year = walk.inputs.currentYear;
  return Decimal(number(walk.day, walk.month, WrappedSum(year, -1))) + "," +
         Decimal(number(walk.day, walk.month, year));
}

}  // namespace

void DrawYearlyVibration(ChartWalk& walk) {
  walk.Text(kYearlyVibrationRow.textAt, LastYearAndThis(walk, YearlyVibration));
}

void DrawGrowthTarot(ChartWalk& walk) {
  walk.Text(kGrowthTarotRow.textAt, LastYearAndThis(walk, GrowthTarot));
}

void DrawYearOfChangeAndPeriods(ChartWalk& walk) {
  const std::optional<LifePeriodRecords> records = ReadLifePeriods(walk.buffer());
  if (!records) return;
  const std::int32_t firstPeriodEnd = records->firstPeriodEnd;
  walk.Text(kYearOfChangeRow.textAt, "r." + Decimal(WrappedSum(walk.year, firstPeriodEnd)) + ", " +
                                         Decimal(firstPeriodEnd) + "r.");
  for (std::size_t i = 0; i < records->periods.size(); ++i) {
    const LifePeriodRecord& period = records->periods[i];
    const int number = static_cast<int>(i) + 1;
    walk.Text(LifeCycleLineAt(number), Decimal(number) + ". od r." +
                                           Decimal(WrappedSum(walk.year, period.age)) + " - " +
                                           Decimal(period.age) + "r.: " + PinnacleText(period));
  }
}

void DrawPeriodNumbers(ChartWalk& walk) {
  walk.Text(kChildhoodRow.textAt, BaseText(walk.month));
  walk.Text(kYouthRow.textAt, BaseText(walk.day));
  walk.Text(kMaturityRow.textAt, BaseText(ReduceYear(walk.year)));
}

std::string DrawTriangleAndChallenges(ChartWalk& walk) {
  const HeaderDate date = ReadHeaderDate(walk.buffer());
  const TriangleBases bases = BasesOf(date.day, date.month, date.year);

  walk.CentredText(kMonthBase, BaseText(date.month));
  walk.CentredText(kDayBase, BaseText(date.day));
  const std::string label = ChallengeLabel(bases);
  walk.CentredText(kYearBase, BaseText(bases.yearSum));

  const std::int32_t first = ReduceToDigit(WrappedSum(bases.month, bases.day));
  const std::int32_t second = ReduceToDigit(WrappedSum(bases.yearSum, bases.day));
  walk.CentredText(kFirstPinnacle, Decimal(first));
  walk.CentredText(kSecondPinnacle, Decimal(second));
  walk.CentredText(kThirdPinnacle, Decimal(ReduceToDigit(first + second)));
  walk.CentredText(kFourthPinnacle, Decimal(ReduceToDigit(WrappedSum(bases.month, bases.yearSum))));
  return label;
}

}  // namespace numchart
