/*
 * Finds the texts that explain each value a chart shows, and lists the texts in force.
 * MatchingValues turns a shown value into candidate entry values by its key's NumberRule. FindText
 * tries every candidate in the own set before any in the shipped set, so an own entry for a
 * value's number beats a shipped entry for the exact value. Interpret walks the values in order
 * and gives one Interpretation for each text found. TextsInForce merges both sets, drops shipped
 * entries that an own entry of the same key and value hides, and sorts the rest by ComesBefore.
 */
#include "texts/TextMatching.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <optional>
#include <utility>

#include "numerology/Reductions.h"
#include "texts/EntryOrder.h"

namespace numchart {
namespace {

// What may follow the digits a value starts with for them to be its number.
constexpr std::string_view kAfterNumber = "(- ";
// A life cycle's number is what follows the first ": " in its value.
constexpr std::string_view kLifeCycleNumberAfter = ": ";
// Removed from a grid cell's marks to get its number: "110" -> "11".
constexpr char kZeroMark = '0';
// Saturn's cross lists its numbers "20,8,6"; the year of change ends in the age "29r.".
constexpr char kListSeparator = ',';
constexpr std::string_view kAgeOpening = ", ";
constexpr std::string_view kYearsMark = "r.";

// An empty text is no number, so an empty piece of a list or age never matches; only ASCII digits
// count.
bool AllDigits(std::string_view text) {
  return !text.empty() &&
         std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// "r.1997, 29r." -> "29".
std::optional<std::string> AgeInYears(std::string_view value) {
  // The last ", " is taken, so commas earlier in the value do not cut the age. For "r.1997, 29r."
  // (12 chars) opening is 6, so the age starts at 8 and runs 12 - 6 - 2 - 2 = 2 chars: "29". The
  // two marks cannot overlap, so the length never wraps.
  const std::size_t opening = value.rfind(kAgeOpening);
  if (opening == std::string_view::npos || !value.ends_with(kYearsMark)) return std::nullopt;
  const std::string_view age =
      value.substr(opening + kAgeOpening.size(),
                   value.size() - opening - kAgeOpening.size() - kYearsMark.size());
  // An age with anything but digits, as in "r.1997, 29 r.", gives no candidate.
  return AllDigits(age) ? std::optional(std::string(age)) : std::nullopt;
}

// The digits the value starts with, where the end, "(", "-" or a blank follows them.
std::optional<std::string> LeadingNumber(std::string_view value) {
  const auto digits = static_cast<std::size_t>(
      std::find_if(value.begin(), value.end(), [](char c) { return c < '0' || c > '9'; }) -
      value.begin());
  if (digits == 0) return std::nullopt;
  // "7(34)" gives "7" and "34" gives "34", but "7a" gives nothing, because 'a' is none of the
  // allowed followers.
  if (digits < value.size() && kAfterNumber.find(value[digits]) == std::string_view::npos) {
    return std::nullopt;
  }
  return std::string(value.substr(0, digits));
}

void AddDistinct(std::vector<std::string>& values, std::optional<std::string> value) {
  // Skips a missing or empty value and one already listed, so the candidates stay unique and the
  // value itself stays first: for "34", LeadingNumber gives "34" again and adds nothing.
  if (value && !value->empty() && std::find(values.begin(), values.end(), *value) == values.end()) {
    values.push_back(std::move(*value));
  }
}

// The values an entry may have to apply to each number of a list, best first: "20,8,6" ->
// {"20", "2"}, {"8"}, {"6"}. The numbers are reduced as the chart's own numbers are, keeping
// the masters. Nothing when the value is no list of numbers.
std::vector<std::vector<std::string>> EachNumberMatching(std::string_view value) {
  std::vector<std::vector<std::string>> numbers;
  while (true) {
    // Without a further comma find gives npos, which min turns into the value's end, so the last
    // number runs to the end.
    const std::size_t end = std::min(value.find(kListSeparator), value.size());
    const std::string_view number = value.substr(0, end);
    std::int32_t read = 0;
    // An empty piece ("20,,6", or a trailing comma) or a number too large for int32 makes the
    // whole value no list, and then no number gets a text.
    if (!AllDigits(number) ||
        std::from_chars(number.data(), number.data() + number.size(), read).ec != std::errc()) {
      return {};
    }
    std::vector<std::string> matching{std::string(number)};
    AddDistinct(matching, std::to_string(ReduceKeepMasters(read)));
    numbers.push_back(std::move(matching));
    if (end == value.size()) return numbers;
    // Drops the number and its comma; the loop returns once the last number is taken.
    value.remove_prefix(end + 1);
  }
}

// An entry of nullptr means nothing was found; source then means nothing.
struct Found {
  const TextEntry* entry = nullptr;
  TextSource source = TextSource::kOwn;
};

Found FindText(const std::string& key, const std::vector<std::string>& candidates,
               const TextSet& own, const TextSet& shipped) {
  // Every candidate is tried in the own set before any in the shipped set.
  for (const auto& [set, source] :
       {std::pair{&own, TextSource::kOwn}, std::pair{&shipped, TextSource::kDefault}}) {
    for (const std::string& candidate : candidates) {
      if (const TextEntry* entry = set->Find(key, candidate)) return {entry, source};
    }
  }
  return {};
}

// The texts of a value: one, or for a list without a text of its own one for each of its
// numbers, each text once.
std::vector<Found> FindTexts(const ChartTextValue& shown, const TextSet& own,
                             const TextSet& shipped) {
  const std::string& key = shown.key->name;
  // The whole value's candidates are tried first; only a kEachNumber key without a whole match
  // goes on to its numbers.
  if (const Found whole = FindText(key, MatchingValues(shown.key->rule, shown.value), own, shipped);
      whole.entry != nullptr || shown.key->rule != NumberRule::kEachNumber) {
    return whole.entry ? std::vector{whole} : std::vector<Found>{};
  }
  std::vector<Found> texts;
  for (const std::vector<std::string>& number : EachNumberMatching(shown.value)) {
    const Found found = FindText(key, number, own, shipped);
    // Compares entries by address, so a list such as "6,6" whose numbers find the same entry gives
    // its text once.
    if (found.entry != nullptr && std::none_of(texts.begin(), texts.end(), [&](const Found& text) {
          return text.entry == found.entry;
        })) {
      texts.push_back(found);
    }
  }
  return texts;
}

}  // namespace

std::string_view TextSourceName(TextSource source) {
  // Any source other than kOwn is named "default".
  return source == TextSource::kOwn ? "own" : "default";
}

std::vector<std::string> MatchingValues(NumberRule rule, std::string_view value) {
  // The value itself comes first, so an entry for the exact value beats one for its number.
  std::vector<std::string> values{std::string(value)};
  switch (rule) {
    case NumberRule::kLeadingDigits:
      AddDistinct(values, LeadingNumber(value));
      break;
    case NumberRule::kAfterColon:
      if (const std::size_t colon = value.find(kLifeCycleNumberAfter);
          colon != std::string_view::npos) {
        const std::string_view number = value.substr(colon + kLifeCycleNumberAfter.size());
        AddDistinct(values, std::string(number));
        AddDistinct(values, LeadingNumber(number));
      }
      break;
    case NumberRule::kMarksWithoutZeros: {
      std::string marks(value);
      // Marks of zeros alone leave "", which AddDistinct skips.
      std::erase(marks, kZeroMark);
      AddDistinct(values, std::move(marks));
      break;
    }
    case NumberRule::kAgeInYears:
      AddDistinct(values, AgeInYears(value));
      break;
    case NumberRule::kWholeValue:
    // kEachNumber adds nothing here; its per-number candidates come from EachNumberMatching in
    // FindTexts.
    case NumberRule::kEachNumber:
      break;
  }
  return values;
}

std::vector<Interpretation> Interpret(std::span<const ChartTextValue> values, const TextSet& own,
                                      const TextSet& shipped) {
  std::vector<Interpretation> interpretations;
  for (const ChartTextValue& shown : values) {
    for (const Found& found : FindTexts(shown, own, shipped)) {
      // matched is the found entry's value, and the year is the shown value's own.
      interpretations.push_back({shown.key->name, shown.value, found.entry->value,
                                 found.entry->title, found.entry->text, found.source, shown.year});
    }
  }
  return interpretations;
}

std::vector<TextInForce> TextsInForce(const TextSet& own, const TextSet& shipped) {
  std::vector<TextInForce> inForce;
  for (const TextEntry& entry : own.Entries()) {
    // Find gives the first entry of a key and value, so later duplicates fail this address test
    // and are left out.
    if (own.Find(entry.key, entry.value) == &entry) inForce.push_back({&entry, TextSource::kOwn});
  }
  for (const TextEntry& entry : shipped.Entries()) {
    // A shipped entry counts only when it is the first of its key and value there and the own set
    // has no entry for the same key and value.
    if (shipped.Find(entry.key, entry.value) == &entry && !own.Find(entry.key, entry.value)) {
      inForce.push_back({&entry, TextSource::kDefault});
    }
  }
  // The stable sort keeps own entries before shipped ones, and file order, among entries
  // ComesBefore ranks alike.
  std::stable_sort(inForce.begin(), inForce.end(), [](const TextInForce& a, const TextInForce& b) {
    return ComesBefore(*a.entry, *b.entry);
  });
  return inForce;
}

}  // namespace numchart
