#pragma once

#include "chart/ChartValues.h"
#include "records/Wording.h"

namespace numchart {

// What the grid of two persons is called: its title in the documents' values, and how the
// client's documents head it.
inline constexpr Words kCombinedGridName{"Spolocna mriezka", "Spoločná mriežka"};

// The grid of both persons: in each digit's cell the copies of the digit of both full grids
// (grid 2), then the zero marks of both, with the sums of a grid with sums and no red marks.
// A person whose chart does not show the full grid adds no marks.
GridValues CombinedGrid(const ChartValues& first, const ChartValues& second);

// The combined grid titled as the client's documents head it, for drawing it there.
inline GridValues HeadedForDocuments(GridValues combined) {
  combined.title = kCombinedGridName.heading;
  return combined;
}

}  // namespace numchart
