#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "chart/ChartValues.h"
#include "texts/TextKeys.h"
#include "texts/TextLibrary.h"

namespace numchart {

// One row of two charts side by side.
struct ComparedRow {
  std::string key;                    // a key of the chart, "personal_number"
  std::array<std::string, 2> values;  // as each chart shows it; "" where it does not
  std::array<std::optional<std::int32_t>, 2> numbers;  // each value's number, if it has one
  bool same = false;                                   // the two values are the same text
  // With a number on both sides: their sum and their absolute difference, shown as a grid
  // shows a sum ("5(14)", "7", "0").
  std::optional<std::string> sum;
  std::optional<std::string> difference;
};

// The number a value has by the key's rule: "7(34)" and "7-Skusenost" 7, a life cycle's
// "...: 1(10)" 1; nothing for "", "20,8,6" and the like.
std::optional<std::int32_t> NumberOfValue(NumberRule rule, std::string_view value);

// The row of two values under one key.
ComparedRow CompareRow(const TextKey& key, std::string first, std::string second);

// A row for every key of the chart but the grid cells, in the order of TextKeys().
std::vector<ComparedRow> CompareRows(const ChartValues& first, const ChartValues& second);

// The key of the texts on a row's two numbers: "pair_personal_number".
std::string PairKey(std::string_view rowKey);

// The value those texts are written for: the two numbers, smaller first ("4-7"); nothing
// unless the row has a number on both sides.
std::optional<std::string> PairValue(const ComparedRow& row);

// The texts on the rows' pairs of numbers, in the rows' order: the practitioner's own
// first, then the shipped ones, each for the pair's value exactly.
std::vector<Interpretation> PairTexts(std::span<const ComparedRow> rows,
                                      const TextLibrary& library);

}  // namespace numchart
