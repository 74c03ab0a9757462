#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "texts/ChartTextValues.h"
#include "texts/TextKeys.h"
#include "texts/TextSet.h"

namespace numchart {

enum class TextSource { kOwn, kDefault };

// "own" or "default", as the JSON and the lists name a text's source.
std::string_view TextSourceName(TextSource source);

// The text that applies to a value the chart shows.
struct Interpretation {
  std::string key;
  std::string value;    // the chart's value as shown
  std::string matched;  // the entry's value: the same, or the value's number
  std::string title;
  std::string text;
  TextSource source = TextSource::kOwn;
  std::optional<std::int32_t> year;  // the forecast's year, for the forecast's keys
};

// The values an entry may have to apply to a chart's value, best first: the value itself,
// then its number by the key's rule ("7(34)" -> "7"; a life cycle's "...: 1(10)" -> "1(10)",
// "1"; a grid cell's "110" -> "11"; the year of change "r.1997, 29r." -> "29"; two persons'
// "4-7" and Saturn's cross "20,8,6" only itself). An empty value only ever matches itself.
std::vector<std::string> MatchingValues(NumberRule rule, std::string_view value);

// The text for each value that has one, in the values' order: the practitioner's own
// entries first (the value, then its number), then the shipped ones (likewise). Saturn's
// cross without a text of its own has one for each of its numbers ("20,8,6": "20" or "2",
// then "8", then "6"), each text once.
std::vector<Interpretation> Interpret(std::span<const ChartTextValue> values, const TextSet& own,
                                      const TextSet& shipped);

// A text in force: an own one, or a shipped one no own entry of its key and value hides.
struct TextInForce {
  const TextEntry* entry = nullptr;  // in one of the sets given
  TextSource source = TextSource::kOwn;
};

// The texts in force in the order of ComesBefore (texts/EntryOrder.h).
std::vector<TextInForce> TextsInForce(const TextSet& own, const TextSet& shipped);

}  // namespace numchart
