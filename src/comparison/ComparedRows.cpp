/*
 * Compares two charts key by key. Each chart's shown values are first laid out by text-key
 * position. Then every pair key's row key gets a ComparedRow holding both values, their numbers
 * and, when both sides have a number, their sum and difference. Rows with numbers on both sides
 * yield the value "smaller-larger", and texts written for that value under the pair key are looked
 * up.
 */
#include "comparison/ComparedRows.h"

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <utility>

#include "chart/GridSumRule.h"
#include "texts/ChartTextValues.h"
#include "texts/TextMatching.h"

namespace numchart {
namespace {

std::optional<std::int32_t> Digits(std::string_view text) {
  // Only ASCII digits pass, so "", "-3" and "7(34)" give nothing. from_chars also rejects a number
  // too large for int32.
  if (text.empty() ||
      !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; })) {
    return std::nullopt;
  }
  std::int32_t number = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return number;
}

// Each row key's value as the chart shows it, "" where it does not, by TextKeyPosition.
std::vector<std::string> ShownByPosition(const ChartValues& values) {
  // Sized to every key, so a key the chart does not show keeps "".
  std::vector<std::string> shown(TextKeys().size());
  for (ChartTextValue& value : ChartTextValues(values, {})) {
    shown[TextKeyPosition(value.key->name)] = std::move(value.value);
  }
  return shown;
}

}  // namespace

std::optional<std::int32_t> NumberOfValue(NumberRule rule, std::string_view value) {
  // An age is no number to add to another person's or subtract from it.
  if (rule == NumberRule::kAgeInYears) return std::nullopt;
  // The first all-digit candidate wins, so the order MatchingValues returns decides the number.
  for (const std::string& candidate : MatchingValues(rule, value)) {
    if (const std::optional<std::int32_t> number = Digits(candidate)) return number;
  }
  return std::nullopt;
}

ComparedRow CompareRow(const TextKey& key, std::string first, std::string second) {
  ComparedRow row;
  row.key = key.name;
  // Compares the texts, not the numbers they carry.
  row.same = first == second;
  row.numbers = {NumberOfValue(key.rule, first), NumberOfValue(key.rule, second)};
  row.values = {std::move(first), std::move(second)};
  if (row.numbers[0] && row.numbers[1]) {
    // Widened to 64 bits so the sum and difference of two int32 values cannot overflow.
    const std::int64_t a = *row.numbers[0];
    const std::int64_t b = *row.numbers[1];
    row.sum = GridSumText(a + b);
    // The difference is absolute: 4 and 7 give 3 either way round.
    row.difference = GridSumText(std::abs(a - b));
  }
  return row;
}

std::vector<ComparedRow> CompareRows(const ChartValues& first, const ChartValues& second) {
  const std::vector<std::string> firstShown = ShownByPosition(first);
  const std::vector<std::string> secondShown = ShownByPosition(second);
  std::vector<ComparedRow> rows;
  for (const TextKey& pairKey : TextKeys()) {
    if (!pairKey.name.starts_with(kPairKeyOpening)) continue;
    // A row key is its pair key without the opening: "pair_personal_number" gives
    // "personal_number", which must itself be a text key.
    const std::string_view rowKey = std::string_view(pairKey.name).substr(kPairKeyOpening.size());
    const std::size_t position = TextKeyPosition(rowKey);
    rows.push_back(CompareRow(TextKeys()[position], firstShown[position], secondShown[position]));
  }
  return rows;
}

std::string PairKey(std::string_view rowKey) {
  return std::string(kPairKeyOpening) + std::string(rowKey);
}

std::optional<std::string> PairValue(const ComparedRow& row) {
  if (!row.numbers[0] || !row.numbers[1]) return std::nullopt;
  // Smaller first, so 7 beside 4 and 4 beside 7 both give "4-7".
  const auto [smaller, larger] = std::minmax(*row.numbers[0], *row.numbers[1]);
  return std::to_string(smaller) + "-" + std::to_string(larger);
}

std::vector<Interpretation> PairTexts(std::span<const ComparedRow> rows,
                                      const TextLibrary& library) {
  std::vector<ChartTextValue> pairs;
  for (const ComparedRow& row : rows) {
    // Rows without a number on both sides get no pair text.
    if (std::optional<std::string> value = PairValue(row)) {
      pairs.push_back({FindTextKey(PairKey(row.key)), std::move(*value), std::nullopt});
    }
  }
  return Interpret(pairs, library.own, library.shipped);
}

}  // namespace numchart
