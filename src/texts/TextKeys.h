#pragma once

#include <span>
#include <string>
#include <string_view>

#include "records/Wording.h"

namespace numchart {

// How the number of a chart's value is found when no text is written for the value itself.
enum class NumberRule {
  kLeadingDigits,      // "7(34)", "7-Skusenost", "7 - r.1978" -> "7"
  kAfterColon,         // a life cycle: "1. od r.1997 - 29r.: 1(10)" -> "1(10)", then "1"
  kMarksWithoutZeros,  // a grid cell: "110" -> "11"
  kWholeValue,         // two persons' numbers, "4-7": only as they are
  kEachNumber,         // Saturn's cross "20,8,6": each number, then it reduced: "20", "2"; ...
  kAgeInYears,         // the year of change "r.1997, 29r." -> "29"
};

struct TextKey {
  std::string name;
  NumberRule rule = NumberRule::kLeadingDigits;
};

// The keys texts are written for, in the order of the values spreadsheet's columns (rows,
// life cycles, triangle, challenges, grid cells), then the forecast's three keys that every
// year of it shares: yearly vibration, growth tarot, pinnacle; then the keys of the texts on
// two persons' numbers under a row of their charts (every key of the chart but the grid
// cells), each the row's key after kPairKeyOpening.
std::span<const TextKey> TextKeys();

inline constexpr std::string_view kPairKeyOpening = "pair_";

// The key of that name, or nothing when texts are not written for it.
const TextKey* FindTextKey(std::string_view name);

// Where the key stands in TextKeys(); past the end for an unknown key.
std::size_t TextKeyPosition(std::string_view name);

// What the key is called for a reader: as the chart writes it ("Osobnostne cislo") or as a
// client's document does ("Osobnostné číslo").
std::string TextKeyCaption(std::string_view name, Wording wording = Wording::kChart);

}  // namespace numchart
