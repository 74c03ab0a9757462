#pragma once

#include "chart/ChartValues.h"
#include "records/Wording.h"

namespace numchart {

// What the grid of two persons is called where it is shown: its title as the grids' values
// hold it, and its heading in a client's document.
inline constexpr Words kCombinedGridTitle{"Spolocna mriezka", "Spoločná mriežka"};

// The grid of both persons: in each digit's cell the copies of the digit of both full grids
// (grid 2), then the zero marks of both, with the sums of a grid with sums and no red marks.
// A person whose chart does not show the full grid adds no marks.
GridValues CombinedGrid(const ChartValues& first, const ChartValues& second);

}  // namespace numchart
