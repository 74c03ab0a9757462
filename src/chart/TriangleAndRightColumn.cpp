#include <array>
#include <cstdlib>

#include "chart/ChartWalk.h"
#include "numerology/Reductions.h"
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

std::string ReducedPair(std::int32_t earlier, std::int32_t later) {
  return Decimal(earlier) + "," + Decimal(later);
}

}  // namespace

void DrawYearlyVibration(ChartWalk& walk) {
  const std::int32_t sum = WrappedSum(walk.day, walk.month, walk.inputs.currentYear);
  walk.Text(kYearlyVibrationRow.textAt,
            ReducedPair(ReduceToDigit(WrappedSum(sum, -1)), ReduceToDigit(sum)));
}

void DrawGrowthTarot(ChartWalk& walk) {
  const std::int32_t sum = WrappedSum(walk.inputs.currentYear, walk.day, walk.month);
  walk.Text(kGrowthTarotRow.textAt, ReducedPair(ReduceTo22(WrappedSum(sum, -1)), ReduceTo22(sum)));
}

// The "." record is found past the "]" record, beyond the dots of the header.
void DrawYearOfChangeAndPeriods(ChartWalk& walk) {
  WorkBuffer& buffer = walk.buffer();
  buffer.SetCursor(0);
  if (!walk.Find(tag::kChineseYear) || !walk.Find(tag::kYearOfChange)) return;
  const std::int32_t firstPeriodEnd = buffer.ReadNumber();
  walk.Text(kYearOfChangeRow.textAt, "r." + Decimal(WrappedSum(walk.year, firstPeriodEnd)) + ", " +
                                         Decimal(firstPeriodEnd) + "r.");
  for (int period = 1; period <= 4; ++period) {
    if (!walk.Find(tag::kLifePeriod)) return;
    const std::int32_t age = buffer.ReadNumber();
    buffer.ReadByte();
    const std::int32_t raw = buffer.ReadNumber();
    buffer.ReadByte();
    const std::int32_t pinnacle = buffer.ReadNumber();
    std::string text = Decimal(period) + ". od r." + Decimal(WrappedSum(walk.year, age)) + " - " +
                       Decimal(age) + "r.: " + Decimal(pinnacle);
    if (raw != pinnacle) text += tag::kRawOpen + Decimal(raw) + tag::kRawClose;
    walk.Text(LifeCycleLineAt(period), text);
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
