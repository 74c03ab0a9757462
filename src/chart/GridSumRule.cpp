/*
 * Turns counts of digit copies into the text of a grid's sums. Each sum adds each digit's value
 * times its copies, and GridSumText shows the sum reduced to one digit, with the full sum
 * bracketed when the two differ.
 */
#include "chart/GridSumRule.h"

#include "numerology/Reductions.h"
#include "records/Bytes.h"
#include "records/RecordTags.h"

namespace numchart {

std::string GridSumText(std::int64_t sum) {
  const auto value = static_cast<std::int32_t>(sum);
  const std::int32_t reduced = ReduceToDigit(value);
  return reduced == value ? Decimal(value)
                          : Decimal(reduced) + tag::kRawOpen + Decimal(value) + tag::kRawClose;
}

GridSums GridSumsOf(const std::array<std::int64_t, 10>& copies) {
  const auto c = [&](int digit) { return copies[static_cast<std::size_t>(digit)]; };
  // Example: copies 1:1, 2:2, 3:1 give a first column of 1 + 22 + 3 = 26, where three 2s would
  // weigh 6.
  const std::int64_t w2 = c(2) == 2 ? 22 : 2 * c(2);
  const std::int64_t w4 = c(4) == 2 ? 44 : 4 * c(4);
  GridSums sums;
  // Columns read 1-2-3, 4-5-6 and 7-8-9. Rows read 3-6-9, 2-5-8 and 1-4-7. Diagonals read 1-5-9
  // and 3-5-7.
  sums.columns = {GridSumText(c(1) + w2 + 3 * c(3)), GridSumText(w4 + 5 * c(5) + 6 * c(6)),
                  GridSumText(7 * c(7) + 8 * c(8) + 9 * c(9))};
  sums.rows = {GridSumText(3 * c(3) + 6 * c(6) + 9 * c(9)), GridSumText(w2 + 5 * c(5) + 8 * c(8)),
               GridSumText(c(1) + w4 + 7 * c(7))};
  sums.diagonals = {GridSumText(c(1) + 5 * c(5) + 9 * c(9)),
                    GridSumText(3 * c(3) + 5 * c(5) + 7 * c(7))};
  return sums;
}

}  // namespace numchart
