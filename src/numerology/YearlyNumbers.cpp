/*
 * Both numbers come from WrappedSum. They pass it the same three values in different orders, then
 * reduce the result differently.
 */
#include "numerology/YearlyNumbers.h"

#include "numerology/Reductions.h"
#include "records/WrappedSum.h"

namespace numchart {

std::int32_t YearlyVibration(std::int32_t day, std::int32_t month, std::int32_t year) {
  return ReduceToDigit(WrappedSum(day, month, year));
}

std::int32_t GrowthTarot(std::int32_t day, std::int32_t month, std::int32_t year) {
  return ReduceTo22(WrappedSum(year, day, month));
}

}  // namespace numchart
