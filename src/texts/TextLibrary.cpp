/*
 * Collects the values that the chart and forecast show under text keys, then hands them to
 * Interpret with the library's own texts and its shipped texts.
 */
#include "texts/TextLibrary.h"

#include "texts/ChartTextValues.h"

namespace numchart {

std::vector<Interpretation> InterpretChart(const ChartValues& values,
                                           std::span<const ForecastYear> forecast,
                                           const TextLibrary& library) {
  const std::vector<ChartTextValue> shown = ChartTextValues(values, forecast);
  return Interpret(shown, library.own, library.shipped);
}

}  // namespace numchart
