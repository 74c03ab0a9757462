/*
 * Pairs two persons' forecasts year by year and lays the pairs out as table columns. Captions and
 * numbers both walk kComparedForecastColumns with person 1 before person 2, so a year's numbers
 * line up under the captions: the year, then 3 columns × 2 persons, 7 entries in all.
 */
#include "comparison/ComparedForecast.h"

#include <algorithm>

namespace numchart {

std::vector<ComparedYear> CompareForecasts(std::span<const ForecastYear> first,
                                           std::span<const ForecastYear> second) {
  std::vector<ComparedYear> years;
  for (const ForecastYear& a : first) {
    // A year of the first forecast that is missing from the second is dropped, and years found
    // only in the second never appear.
    const auto b = std::find_if(second.begin(), second.end(),
                                [&](const ForecastYear& year) { return year.year == a.year; });
    if (b == second.end()) continue;
    years.push_back({a.year,
                     {a.age, b->age},
                     {a.yearlyVibration, b->yearlyVibration},
                     {a.growthTarot, b->growthTarot}});
  }
  return years;
}

std::vector<std::string> ComparedForecastCaptions(Wording wording) {
  std::vector<std::string> captions{std::string(NameIn(kComparedYearColumn, wording))};
  for (const ComparedForecastColumn& compared : kComparedForecastColumns) {
    for (std::size_t person = 1; person <= 2; ++person) {
      // The "age" column, for example, gives its name followed by " 1." and then " 2.".
      captions.push_back(std::string(NameIn(*compared.column, wording)) + " " +
                         std::to_string(person) + ".");
    }
  }
  return captions;
}

std::vector<std::int32_t> ComparedForecastNumbers(const ComparedYear& year) {
  std::vector<std::int32_t> numbers{year.year};
  for (const ComparedForecastColumn& compared : kComparedForecastColumns) {
    // The member pointer picks the pair of numbers, for example &ComparedYear::ages for the age
    // column.
    const std::array<std::int32_t, 2>& both = year.*compared.numbers;
    numbers.insert(numbers.end(), both.begin(), both.end());
  }
  return numbers;
}

}  // namespace numchart
