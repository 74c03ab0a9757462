#include "texts/EntryChecks.h"

#include <algorithm>
#include <array>
#include <optional>

#include "records/Utf8.h"
#include "texts/PlainName.h"
#include "texts/TextKeys.h"

namespace numchart {
namespace {

// How each field of an entry is checked, and what its messages call it.
struct FieldRule {
  std::string TextEntry::*field;
  std::string_view notUtf8;
  std::string_view tooLong;
  std::string_view control;
  std::size_t maxLength;
  bool takesLineBreaks;
};

constexpr std::array<FieldRule, 3> kFieldRules{{
    {&TextEntry::value, "Hodnota nie je v kodovani UTF-8!", "Hodnota je dlhsia ako 100 znakov!",
     "Hodnota obsahuje riadiaci znak!", kMaxValueLength, false},
    {&TextEntry::title, "Nadpis nie je v kodovani UTF-8!", "Nadpis je dlhsi ako 100 znakov!",
     "Nadpis obsahuje riadiaci znak!", kMaxTitleLength, false},
    {&TextEntry::text, "Text nie je v kodovani UTF-8!", "Text je dlhsi ako 4000 znakov!",
     "Text obsahuje riadiaci znak!", kMaxTextLength, true},
}};

// The code points of UTF-8, or nothing when it is not UTF-8. A byte-order mark at the start
// marks the encoding and is not part of the text.
std::optional<std::u32string> CodePoints(std::string_view utf8) {
  std::optional<std::u32string> codePoints = Utf8CodePoints(utf8);
  if (codePoints && codePoints->starts_with(U'\uFEFF')) codePoints->erase(0, 1);
  return codePoints;
}

// C0, DEL and C1: Unicode's control characters.
bool IsControl(char32_t codePoint, bool takesLineBreaks) {
  if (takesLineBreaks && (codePoint == '\n' || codePoint == '\t')) return false;
  return codePoint < 0x20 || (codePoint >= 0x7F && codePoint <= 0x9F);
}

// A line of the practitioner's header is checked as an entry's title is.
constexpr FieldRule kHeaderLineRule{nullptr,
                                    "Riadok hlavicky nie je v kodovani UTF-8!",
                                    "Riadok hlavicky je dlhsi ako 100 znakov!",
                                    "Riadok hlavicky obsahuje riadiaci znak!",
                                    kMaxHeaderLineLength,
                                    false};

void CheckText(std::string_view text, const FieldRule& rule, std::vector<std::string>& problems) {
  const std::optional<std::u32string> codePoints = CodePoints(text);
  if (!codePoints) {
    problems.emplace_back(rule.notUtf8);
    return;
  }
  if (codePoints->size() > rule.maxLength) {
    problems.emplace_back(rule.tooLong);
  }
  if (std::any_of(codePoints->begin(), codePoints->end(),
                  [&](char32_t c) { return IsControl(c, rule.takesLineBreaks); })) {
    problems.emplace_back(rule.control);
  }
}

std::string UnknownKey(std::string_view key) {
  return IsPlainName(key) ? "Neznamy kluc vykladu: " + std::string(key) + "!"
                          : "Neznamy kluc vykladu!";
}

}  // namespace

std::string WithLineFeeds(std::string_view text) {
  std::string read;
  read.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') continue;
    read += text[i];
  }
  return read;
}

std::vector<std::string> EntryProblems(const TextEntry& entry) {
  std::vector<std::string> problems;
  if (FindTextKey(entry.key) == nullptr) {
    problems.push_back(UnknownKey(entry.key));
  }
  for (const FieldRule& rule : kFieldRules) CheckText(entry.*rule.field, rule, problems);
  return problems;
}

std::vector<std::string> HeaderLineProblems(std::string_view line) {
  std::vector<std::string> problems;
  CheckText(line, kHeaderLineRule, problems);
  return problems;
}

}  // namespace numchart
