#include "texts/ChartTextValues.h"

#include "texts/KeyColumns.h"

namespace numchart {

std::vector<ChartTextValue> ChartTextValues(const ChartValues& values,
                                            std::span<const ForecastYear> forecast) {
  std::vector<ChartTextValue> shown;
  for (const KeyColumn& column : KeyColumns()) {
    if (!column.ofChart) continue;
    if (std::optional<std::string> value = column.ofChart(values)) {
      shown.push_back({&column.key, std::move(*value), std::nullopt});
    }
  }
  for (const ForecastYear& year : forecast) {
    for (const KeyColumn& column : KeyColumns()) {
      if (!column.ofYear) continue;
      if (std::optional<std::string> value = column.ofYear(year)) {
        shown.push_back({&column.key, std::move(*value), year.year});
      }
    }
  }
  return shown;
}

}  // namespace numchart
