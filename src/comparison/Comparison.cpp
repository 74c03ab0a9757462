/*
 * Assembles a comparison of two persons: rows, combined grid and paired forecast from their
 * values. The rows are built first because the pair texts are looked up from them.
 */
#include "comparison/Comparison.h"

namespace numchart {

Comparison Compare(const ComparedPerson& first, const ComparedPerson& second,
                   const TextLibrary& library) {
  Comparison comparison;
  comparison.rows = CompareRows(first.values, second.values);
  comparison.combinedGrid = CombinedGrid(first.values, second.values);
  comparison.forecast = CompareForecasts(first.forecast, second.forecast);
  comparison.interpretations = PairTexts(comparison.rows, library);
  return comparison;
}

}  // namespace numchart
