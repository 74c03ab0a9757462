/*
 * Computes the four periods of life and their pinnacles from the birth date, appends them as
 * records, and reads them back for the forecast. Writer and reader share one layout per period:
 * the age, the raw pinnacle in raw brackets, then the reduced pinnacle.
 */
#include "numerology/LifePeriodsStep.h"

#include "numerology/Reductions.h"
#include "records/Bytes.h"
#include "records/RecordTags.h"
#include "records/Records.h"
#include "records/WrappedSum.h"

namespace numchart {
namespace {

// Adds the tens digit to the units digit: 12 gives 3, and 31 gives 4.
std::int32_t TwoDigitSum(std::int32_t value) { return value / 10 + value % 10; }

std::string PeriodRecord(std::int32_t age, std::int32_t raw) {
  return kRecordBreak + tag::kLifePeriod + Decimal(age) + tag::kRawOpen + Decimal(raw) +
         tag::kRawClose + Decimal(ReduceToDigit(raw)) + tag::kEnd;
}

// Moves past the tag, or leaves the cursor where it was.
bool Find(WorkBuffer& buffer, unsigned char tag) {
  // Restoring the cursor means that after a failed search, the next search starts from the same
  // place.
  const std::int32_t start = buffer.Cursor();
  if (buffer.SkipTo(tag)) return true;
  buffer.SetCursor(start);
  return false;
}

LifePeriodRecord ReadPeriod(WorkBuffer& buffer) {
  LifePeriodRecord period;
  period.age = buffer.ReadNumber();
  // Each single read passes over one bracket byte, which matches PeriodRecord's layout.
  buffer.ReadByte();
  period.rawPinnacle = buffer.ReadNumber();
  buffer.ReadByte();
  period.pinnacle = buffer.ReadNumber();
  return period;
}

}  // namespace

void LifePeriodsStep(RunContext& context) {
  WorkBuffer& buffer = context.buffer;
  const RunValues& values = context.values;
  buffer.SetCursor(0);
  buffer.SkipTo(tag::kDateSum);
  // The date sum of a run is one digit, but any number may stand in the "!" record.
  const std::int32_t firstPeriodEnd = WrappedSum(36, -std::int64_t{buffer.ReadNumber()});
  buffer.AppendText(kRecordBreak + tag::kYearOfChange + Decimal(firstPeriodEnd) + tag::kEnd);

  const std::int32_t month = TwoDigitSum(values.birthMonth);
  const std::int32_t day = TwoDigitSum(values.birthDay);
  const std::int32_t year = SplitYearSum(values.birthYear);
  // Born on 7.3.1968, the first raw pinnacle is 3 + 7 = 10. The third adds the first two after
  // reducing each.
  const std::int32_t first = month + day;
  const std::int32_t second = day + year;
  const std::int32_t third = ReduceToDigit(first) + ReduceToDigit(second);
  const std::int32_t fourth = month + year;
  buffer.AppendText(PeriodRecord(firstPeriodEnd, first) +
                    PeriodRecord(WrappedSum(firstPeriodEnd, 9), second) +
                    PeriodRecord(WrappedSum(firstPeriodEnd, 18), third) +
                    PeriodRecord(WrappedSum(firstPeriodEnd, 27), fourth));
}

std::string PinnacleText(const LifePeriodRecord& period) {
  std::string text = Decimal(period.pinnacle);
  // The raw value is shown only when it differs: pinnacle 1 with raw 10 gives 1 followed by 10 in
  // raw brackets, while 7 with raw 7 gives just 7.
  if (period.rawPinnacle != period.pinnacle) {
    text += tag::kRawOpen + Decimal(period.rawPinnacle) + tag::kRawClose;
  }
  return text;
}

std::optional<LifePeriodRecords> ReadLifePeriods(WorkBuffer& buffer) {
  buffer.SetCursor(0);
  // The kYearOfChange tag must be found after the kChineseYear tag. If either is missing, nothing
  // is read.
  if (!Find(buffer, tag::kChineseYear) || !Find(buffer, tag::kYearOfChange)) return std::nullopt;
  LifePeriodRecords records;
  records.firstPeriodEnd = buffer.ReadNumber();
  // At most kLifePeriods periods are read; if fewer records are present, the list is shorter.
  while (records.periods.size() < kLifePeriods && Find(buffer, tag::kLifePeriod)) {
    records.periods.push_back(ReadPeriod(buffer));
  }
  return records;
}

}  // namespace numchart
