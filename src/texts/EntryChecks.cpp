#include "texts/EntryChecks.h"

#include <QList>
#include <QString>
#include <QStringDecoder>
#include <algorithm>
#include <array>
#include <optional>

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

// The code points of UTF-8, or nothing when it is not UTF-8.
std::optional<QList<uint>> CodePoints(std::string_view utf8) {
  QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
  const QString decoded = decoder(QByteArrayView(utf8.data(), static_cast<qsizetype>(utf8.size())));
  if (decoder.hasError()) return std::nullopt;
  return decoded.toUcs4();
}

// C0, DEL and C1: Unicode's control characters.
bool IsControl(uint codePoint, bool takesLineBreaks) {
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
  const std::optional<QList<uint>> codePoints = CodePoints(text);
  if (!codePoints) {
    problems.emplace_back(rule.notUtf8);
    return;
  }
  if (static_cast<std::size_t>(codePoints->size()) > rule.maxLength) {
    problems.emplace_back(rule.tooLong);
  }
  if (std::any_of(codePoints->begin(), codePoints->end(),
                  [&](uint c) { return IsControl(c, rule.takesLineBreaks); })) {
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
