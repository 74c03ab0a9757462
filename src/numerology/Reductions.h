#pragma once

#include <cstdint>

namespace numchart {

// The four digit reductions. None adds all digits at once: each splits the value its own
// way, and the split decides which masters appear and where the reduction stops.
// "div" and "mod" truncate toward zero.

// Keeps the masters 11 and 22: value div 10 + value mod 10 until 11, 22 or a digit.
std::int32_t ReduceKeepMasters(std::int32_t value);

// At least one pass of value div 10 + value mod 10, until 9 or less; 11 gives 2.
std::int32_t ReduceToDigit(std::int32_t value);

// Thousands taken whole plus hundreds, tens and units digit (1999 gives 28).
std::int32_t SplitYearSum(std::int32_t value);

// One split when above 22, else unchanged.
std::int32_t ReduceYear(std::int32_t value);

// Splits while above 22: the tarot scale 0 to 22.
std::int32_t ReduceTo22(std::int32_t value);

}  // namespace numchart
