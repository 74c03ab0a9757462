#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "chart/ChartValues.h"

namespace numchart {

// A sum as a grid shows it: its digit, then the sum itself in brackets when the two differ
// ("5(14)", "7", "0").
std::string GridSumText(std::int64_t sum);

// The sums a grid with sums shows for so many copies of each digit (copies[d] for d 1 to 9;
// copies[0] is not read). Exactly two 2s weigh 22 and exactly two 4s weigh 44.
GridSums GridSumsOf(const std::array<std::int64_t, 10>& copies);

}  // namespace numchart
