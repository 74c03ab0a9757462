/*
 * Builds the nine-year forecast from a record stream in a buffer of its own. It reads the header's
 * birth date and the life-period records, then computes each year's numbers and the period in
 * force that year.
 */
#include "numerology/Forecast.h"

#include "numerology/LifePeriodsStep.h"
#include "numerology/YearlyNumbers.h"
#include "records/HeaderDate.h"
#include "records/WorkBuffer.h"
#include "records/WrappedSum.h"

namespace numchart {

std::vector<ForecastYear> ForecastOf(std::string_view recordStream, std::int32_t chartYear) {
  WorkBuffer buffer;
  buffer.Assign(recordStream);
  const HeaderDate born = ReadHeaderDate(buffer);
  const std::vector<LifePeriodRecord> periods =
      ReadLifePeriods(buffer).value_or(LifePeriodRecords()).periods;
  std::vector<ForecastYear> forecast;
  for (int offset = 0; offset < kForecastYears; ++offset) {
    ForecastYear entry;
    entry.year = WrappedSum(chartYear, offset);
    entry.yearlyVibration = YearlyVibration(born.day, born.month, entry.year);
    entry.growthTarot = GrowthTarot(born.day, born.month, entry.year);
    entry.age = WrappedSum(entry.year, -std::int64_t{born.year});
    // Periods are visited in order, and each one opened by this year overwrites the one before, so
    // the latest wins. Born in 1968 with periods opening at ages 29 and 38, the year 2000 gets
    // period 1, because 1997 ≤ 2000 and 2006 > 2000.
    for (std::size_t period = 0; period < periods.size(); ++period) {
      if (WrappedSum(born.year, periods[period].age) > entry.year) continue;
      entry.period = static_cast<int>(period) + 1;
      entry.pinnacle = PinnacleText(periods[period]);
    }
    forecast.push_back(entry);
  }
  return forecast;
}

}  // namespace numchart
