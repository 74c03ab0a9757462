#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "chart/RecordingCanvas.h"

namespace numchart {

// Every text the chart shows, under a key that names its row, UTF-8 as drawn. Taken from
// the run's drawing calls at the places of the layout, so that they never disagree with
// the picture: what the chart does not show (a row the run did not draw, the birth
// surname's values erased by the blanking) is absent.

// A one-line row: "personal_number", "7-Skusenost".
struct RowValue {
  std::string_view key;
  std::string text;
  friend bool operator==(const RowValue&, const RowValue&) = default;
};

struct GridSums {
  std::array<std::string, 3> columns;    // 1-2-3, 4-5-6, 7-8-9
  std::array<std::string, 3> rows;       // 3-6-9, 2-5-8, 1-4-7
  std::array<std::string, 2> diagonals;  // 1-5-9, 3-5-7
  friend bool operator==(const GridSums&, const GridSums&) = default;
};

// Grids 1 and 2 carry the sums of their columns, rows and diagonals.
inline constexpr int kGridsWithSums = 2;

struct GridValues {
  std::string title;
  // The marks of the digits 1 to 9, each in drawing order, zero marks included.
  std::array<std::vector<std::string>, 9> cells;
  std::array<int, 9> red{};  // how many of each digit's marks are red
  bool hasSums = false;
  GridSums sums;
  friend bool operator==(const GridValues&, const GridValues&) = default;
};

struct TriangleValues {
  std::string monthBase, dayBase, yearBase;
  std::array<std::string, 4> pinnacles;  // P1 to P4
  friend bool operator==(const TriangleValues&, const TriangleValues&) = default;
};

struct ChartValues {
  std::vector<RowValue> rows;  // in the order of kValueRows
  std::vector<std::string> lifeCycles;
  TriangleValues triangle;
  std::string challenges;         // as the label lists them after "Uskalia: "
  std::vector<GridValues> grids;  // the grids shown, in order

  // The row's text, or nothing when the chart does not show it.
  const std::string* Row(std::string_view key) const;
};

// The values of a chart from the drawing calls of its run and its challenge label
// ("Uskalia: 4,1,3,3"), both windows-1250.
ChartValues ValuesOfChart(std::span<const RecordingCanvas::Call> calls,
                          std::string_view challengeLabel);

}  // namespace numchart
