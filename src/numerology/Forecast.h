#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace numchart {

// One year of the forecast, by the rules of the chart's yearly numbers and periods.
struct ForecastYear {
  std::int32_t year = 0;
  std::int32_t yearlyVibration = 0;  // ReduceToDigit(day + month + year)
  std::int32_t growthTarot = 0;      // ReduceTo22(year + day + month)
  std::int32_t age = 0;              // year - year of birth
  // The last period of life that opens in or before the year (1 to 4) and its pinnacle as
  // the period's line shows it ("1(10)"); nothing before the first.
  std::optional<int> period;
  std::optional<std::string> pinnacle;
  friend bool operator==(const ForecastYear&, const ForecastYear&) = default;
};

// One nine-year cycle: the year of the chart and the eight after it.
inline constexpr int kForecastYears = 9;

// The forecast from a record stream (the date of its header and its four ":" records).
std::vector<ForecastYear> ForecastOf(std::string_view recordStream, std::int32_t chartYear);

}  // namespace numchart
