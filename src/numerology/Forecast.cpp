#include "numerology/Forecast.h"

#include "numerology/Reductions.h"
#include "records/Bytes.h"
#include "records/HeaderDate.h"
#include "records/RecordTags.h"
#include "records/WorkBuffer.h"
#include "records/WrappedSum.h"

namespace numchart {
namespace {

struct LifePeriod {
  std::int32_t age = 0;
  std::string pinnacle;  // "1(10)": the reduced pinnacle, its raw sum after it when they differ
};

// The periods as the chart reads them: the ":" records after the "." record, which follows
// the "]" record (past the dots of the header).
std::vector<LifePeriod> ReadLifePeriods(WorkBuffer& buffer) {
  std::vector<LifePeriod> periods;
  buffer.SetCursor(0);
  if (!buffer.SkipTo(tag::kChineseYear) || !buffer.SkipTo(tag::kYearOfChange)) return periods;
  for (int period = 1; period <= 4 && buffer.SkipTo(tag::kLifePeriod); ++period) {
    LifePeriod read;
    read.age = buffer.ReadNumber();
    buffer.ReadByte();
    const std::int32_t raw = buffer.ReadNumber();
    buffer.ReadByte();
    const std::int32_t pinnacle = buffer.ReadNumber();
    read.pinnacle = Decimal(pinnacle);
    if (raw != pinnacle) read.pinnacle += tag::kRawOpen + Decimal(raw) + tag::kRawClose;
    periods.push_back(read);
  }
  return periods;
}

}  // namespace

std::vector<ForecastYear> ForecastOf(std::string_view recordStream, std::int32_t chartYear) {
  WorkBuffer buffer;
  buffer.Assign(recordStream);
  const HeaderDate born = ReadHeaderDate(buffer);
  const std::vector<LifePeriod> periods = ReadLifePeriods(buffer);
  std::vector<ForecastYear> forecast;
  for (int offset = 0; offset < kForecastYears; ++offset) {
    ForecastYear entry;
    entry.year = WrappedSum(chartYear, offset);
    entry.yearlyVibration = ReduceToDigit(WrappedSum(born.day, born.month, entry.year));
    entry.growthTarot = ReduceTo22(WrappedSum(entry.year, born.day, born.month));
    entry.age = WrappedSum(entry.year, -std::int64_t{born.year});
    for (std::size_t period = 0; period < periods.size(); ++period) {
      if (WrappedSum(born.year, periods[period].age) > entry.year) continue;
      entry.period = static_cast<int>(period) + 1;
      entry.pinnacle = periods[period].pinnacle;
    }
    forecast.push_back(entry);
  }
  return forecast;
}

}  // namespace numchart
