#pragma once

#include <string>

#include "server/PageValues.h"

namespace numchart {

// A digit grid as a small table laid out as on the chart: the cells of 3, 6, 9 on top and of
// 1, 4, 7 at the bottom; the sums, where the grid has them, right of the rows and under the
// columns, the diagonals' above and below the rows' sums.
std::string GridTable(const page_values::GridValues& grid);

}  // namespace numchart
