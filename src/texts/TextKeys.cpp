/*
 * Builds, once, the list of text keys and a name-to-position map over it. The list holds the value
 * columns that have a text rule, in their order, then the forecast keys under kLeadingDigits, then
 * the pair keys. An unknown name gets position TextKeys().size(), which FindTextKey turns into
 * null and ComesBefore sorts after every known key.
 */
#include "texts/TextKeys.h"

#include <unordered_map>
#include <vector>

#include "texts/ValueColumns.h"

namespace numchart {
namespace {

const std::unordered_map<std::string_view, std::size_t>& PositionsByName() {
  static const std::unordered_map<std::string_view, std::size_t> positions = [] {
    std::unordered_map<std::string_view, std::size_t> byName;
    const std::span<const TextKey> keys = TextKeys();
    // emplace keeps the first position of a repeated name. The map's views point into the static
    // key list, which is never changed.
    for (std::size_t i = 0; i < keys.size(); ++i) byName.emplace(keys[i].name, i);
    return byName;
  }();
  return positions;
}

// The texts on two persons' numbers: one key for each key of the chart but the grid cells.
void AddPairs(std::vector<TextKey>& keys) {
  std::vector<TextKey> pairs;
  for (const ValueColumn& column : ValueColumns()) {
    // Columns without a text rule, and grid cells, get no pair key.
    if (!column.textRule || *column.textRule == NumberRule::kMarksWithoutZeros) continue;
    pairs.push_back({std::string(kPairKeyOpening) + column.key, NumberRule::kWholeValue});
  }
  keys.insert(keys.end(), pairs.begin(), pairs.end());
}

}  // namespace

std::span<const TextKey> TextKeys() {
  static const std::vector<TextKey> keys = [] {
    std::vector<TextKey> all;
    for (const ValueColumn& column : ValueColumns()) {
      if (column.textRule) all.push_back({column.key, *column.textRule});
    }
    for (const ForecastColumn* column : ForecastColumnsWithTexts()) {
      all.push_back({ForecastTextKey(*column), NumberRule::kLeadingDigits});
    }
    AddPairs(all);
    return all;
  }();
  return keys;
}

const TextKey* FindTextKey(std::string_view name) {
  const std::size_t position = TextKeyPosition(name);
  return position < TextKeys().size() ? &TextKeys()[position] : nullptr;
}

std::size_t TextKeyPosition(std::string_view name) {
  const auto found = PositionsByName().find(name);
  return found == PositionsByName().end() ? TextKeys().size() : found->second;
}

}  // namespace numchart
