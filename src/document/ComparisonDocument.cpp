/*
 * Compares two charts by their values and forecasts, then moves both documents, taken by value,
 * into the result beside the comparison.
 */
#include "document/ComparisonDocument.h"

#include <utility>

namespace numchart {

ComparedCharts CompareCharts(ChartDocument first, ChartDocument second,
                             const TextLibrary& library) {
  // The comparison reads both documents before they are moved out below.
  Comparison comparison =
      Compare({first.values, first.forecast}, {second.values, second.forecast}, library);
  return {{std::move(first), std::move(second)}, std::move(comparison)};
}

}  // namespace numchart
