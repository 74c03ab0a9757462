#include "texts/TextMatching.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "texts/EntryOrder.h"

namespace numchart {
namespace {

// What may follow the digits a value starts with for them to be its number.
constexpr std::string_view kAfterNumber = "(- ";
constexpr std::string_view kLifeCycleNumberAfter = ": ";
constexpr char kZeroMark = '0';

// The digits the value starts with, where the end, "(", "-" or a blank follows them.
std::optional<std::string> LeadingNumber(std::string_view value) {
  const auto digits = static_cast<std::size_t>(
      std::find_if(value.begin(), value.end(), [](char c) { return c < '0' || c > '9'; }) -
      value.begin());
  if (digits == 0) return std::nullopt;
  if (digits < value.size() && kAfterNumber.find(value[digits]) == std::string_view::npos) {
    return std::nullopt;
  }
  return std::string(value.substr(0, digits));
}

void AddDistinct(std::vector<std::string>& values, std::optional<std::string> value) {
  if (value && !value->empty() && std::find(values.begin(), values.end(), *value) == values.end()) {
    values.push_back(std::move(*value));
  }
}

struct Found {
  const TextEntry* entry = nullptr;
  TextSource source = TextSource::kOwn;
};

Found FindText(const ChartTextValue& shown, const TextSet& own, const TextSet& shipped) {
  const std::vector<std::string> candidates = MatchingValues(shown.key->rule, shown.value);
  for (const auto& [set, source] :
       {std::pair{&own, TextSource::kOwn}, std::pair{&shipped, TextSource::kDefault}}) {
    for (const std::string& candidate : candidates) {
      if (const TextEntry* entry = set->Find(shown.key->name, candidate)) return {entry, source};
    }
  }
  return {};
}

}  // namespace

std::string_view TextSourceName(TextSource source) {
  return source == TextSource::kOwn ? "own" : "default";
}

std::vector<std::string> MatchingValues(NumberRule rule, std::string_view value) {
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
      std::erase(marks, kZeroMark);
      AddDistinct(values, std::move(marks));
      break;
    }
    case NumberRule::kWholeValue:
      break;
  }
  return values;
}

std::vector<Interpretation> Interpret(std::span<const ChartTextValue> values, const TextSet& own,
                                      const TextSet& shipped) {
  std::vector<Interpretation> interpretations;
  for (const ChartTextValue& shown : values) {
    const Found found = FindText(shown, own, shipped);
    if (found.entry == nullptr) continue;
    interpretations.push_back({shown.key->name, shown.value, found.entry->value, found.entry->title,
                               found.entry->text, found.source, shown.year});
  }
  return interpretations;
}

std::vector<TextInForce> TextsInForce(const TextSet& own, const TextSet& shipped) {
  std::vector<TextInForce> inForce;
  for (const TextEntry& entry : own.Entries()) {
    if (own.Find(entry.key, entry.value) == &entry) inForce.push_back({&entry, TextSource::kOwn});
  }
  for (const TextEntry& entry : shipped.Entries()) {
    if (shipped.Find(entry.key, entry.value) == &entry && !own.Find(entry.key, entry.value)) {
      inForce.push_back({&entry, TextSource::kDefault});
    }
  }
  std::stable_sort(inForce.begin(), inForce.end(), [](const TextInForce& a, const TextInForce& b) {
    return ComesBefore(*a.entry, *b.entry);
  });
  return inForce;
}

}  // namespace numchart
