/*
 * Lists what a chart shows under text keys. It takes each value column that has a text rule and a
 * readable value, in TextKeys() order, then each year's forecast columns that have texts, each
 * tagged with its year.
 */
#include "texts/ChartTextValues.h"

#include "texts/ValueColumns.h"

namespace numchart {

std::vector<ChartTextValue> ChartTextValues(const ChartValues& values,
                                            std::span<const ForecastYear> forecast) {
  std::vector<ChartTextValue> shown;
  for (const ValueColumn& column : ValueColumns()) {
    if (!column.textRule) continue;
    if (std::optional<std::string> value = column.read(values)) {
      shown.push_back({FindTextKey(column.key), std::move(*value), std::nullopt});
    }
  }
  // A year before the first period has no pinnacle to explain.
  for (const ForecastYear& year : forecast) {
    for (const ForecastColumn* column : ForecastColumnsWithTexts()) {
      const ForecastCell cell = column->cell(year);
      // An empty cell is the monostate alternative, and it adds no entry at all rather than an
      // empty value.
      if (std::holds_alternative<std::monostate>(cell)) continue;
      shown.push_back({FindTextKey(ForecastTextKey(*column)), CellText(cell, ""), year.year});
    }
  }
  return shown;
}

}  // namespace numchart
