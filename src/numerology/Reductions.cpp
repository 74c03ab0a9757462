/*
 * Digit reductions built on integer division, each taking the value apart in its own way.
 */
#include "numerology/Reductions.h"

namespace numchart {

// 38 gives 3+8 = 11 and stops there; 49 gives 13, then 4.
std::int32_t ReduceKeepMasters(std::int32_t value) {
  while (value != 11 && value != 22 && value > 9) value = value / 10 + value % 10;
  return value;
}

std::int32_t ReduceToDigit(std::int32_t value) {
  do {
    // A value from 0 to 9 still makes one pass and comes back unchanged; 19 gives 10, then 1.
    value = value / 10 + value % 10;
  } while (value > 9);
  return value;
}

std::int32_t SplitYearSum(std::int32_t value) {
  return value / 1000 + (value % 1000) / 100 + (value % 100) / 10 + value % 10;
}

std::int32_t ReduceYear(std::int32_t value) { return value > 22 ? SplitYearSum(value) : value; }

// 1999 splits to 28, which is still above 22 and splits again to 10.
std::int32_t ReduceTo22(std::int32_t value) {
  while (value > 22) value = SplitYearSum(value);
  return value;
}

}  // namespace numchart
