#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "numerology/Forecast.h"
#include "numerology/ForecastColumns.h"
#include "records/Wording.h"

namespace numchart {

// One year of two persons' forecasts, the first person's numbers first.
struct ComparedYear {
  std::int32_t year = 0;
  std::array<std::int32_t, 2> ages{};
  std::array<std::int32_t, 2> yearlyVibrations{};
  std::array<std::int32_t, 2> growthTarots{};
  friend bool operator==(const ComparedYear&, const ComparedYear&) = default;
};

// A column of the compared forecast: one of the forecast's, shown for both persons. Its
// caption is the forecast's; the year heads the row.
struct ComparedForecastColumn {
  const ForecastColumn* column;
  std::string_view key;  // in the comparison's JSON document
  std::array<std::int32_t, 2> ComparedYear::*numbers;
};

inline constexpr const ForecastColumn& kComparedYearColumn = ForecastColumnKeyed("year");
inline constexpr std::array<ComparedForecastColumn, 3> kComparedForecastColumns{{
    {&ForecastColumnKeyed("age"), "ages", &ComparedYear::ages},
    {&ForecastColumnKeyed("yearly_vibration"), "yearly_vibrations",
     &ComparedYear::yearlyVibrations},
    {&ForecastColumnKeyed("growth_tarot"), "growth_tarots", &ComparedYear::growthTarots},
}};

// The captions of a table with a column for each person's number: the year's, then each
// column's for the first person and the second ("Vek 1.", "Vek 2.").
std::vector<std::string> ComparedForecastCaptions(Wording wording = Wording::kChart);

// A year's numbers in the columns ComparedForecastCaptions names.
std::vector<std::int32_t> ComparedForecastNumbers(const ComparedYear& year);

// The years both forecasts hold, in the first one's order.
std::vector<ComparedYear> CompareForecasts(std::span<const ForecastYear> first,
                                           std::span<const ForecastYear> second);

}  // namespace numchart
