/*
 * Reads and writes texts files. ReadTextsFile refuses outright, with a single problem, a file that
 * is too large, blank, not JSON or not an object. Otherwise it collects every header problem and
 * every entry problem together, so the caller sees them all at once, and still returns the entries
 * that had the right shape. TextsFileJson writes entries sorted by ComesBefore, with properties in
 * a fixed order.
 */
#include "texts/TextsFile.h"

#include <algorithm>
#include <array>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <regex>
#include <utility>

#include "texts/EntryChecks.h"
#include "texts/EntryOrder.h"
#include "texts/PlainName.h"

namespace numchart {
namespace {

using Json = nlohmann::json;
using OrderedJson = nlohmann::ordered_json;

constexpr std::string_view kFormat = "numchart-texts";
constexpr int kVersion = 1;
constexpr int kIndent = 2;
// Top-level properties outside this list are each reported as unknown.
constexpr std::array<std::string_view, 4> kFileProperties{"format", "version", "language",
                                                          "entries"};
// Required properties; title is allowed but may be missing.
constexpr std::array<std::string_view, 3> kRequiredTexts{"key", "value", "text"};
constexpr std::array<std::string_view, 4> kEntryProperties{"key", "value", "title", "text"};

bool IsOneOf(std::string_view name, const auto& names) {
  return std::find(names.begin(), names.end(), name) != names.end();
}

std::string UnknownProperty(std::string_view where, std::string_view name) {
  // A name that IsPlainName rejects is left out of the message.
  return "Neznama vlastnost " + std::string(where) +
         (IsPlainName(name) ? ": " + std::string(name) : std::string()) + "!";
}

// A refusal carries no entries and exactly one problem.
TextsFileReading Refused(std::string message) { return {{}, {std::move(message)}}; }

bool IsBlankFile(std::string_view bytes) {
  // An empty file and one of only whitespace are both blank.
  return bytes.find_first_not_of(" \t\r\n") == std::string_view::npos;
}

bool IsLanguageTag(const std::string& tag) {
  // Compiled once, on first use. It accepts "sk" or "sk-SK" but not "s", since the first subtag
  // needs 2 to 8 letters and each later one 1 to 8 letters or digits.
  static const std::regex kTag("[A-Za-z]{2,8}(-[A-Za-z0-9]{1,8})*");
  return std::regex_match(tag, kTag);
}

std::vector<std::string> HeaderProblems(const Json& json) {
  std::vector<std::string> problems;
  for (const auto& [name, value] : json.items()) {
    if (!IsOneOf(name, kFileProperties))
      problems.push_back(UnknownProperty("suboru vykladu", name));
  }
  if (!json.contains("format") || json["format"] != kFormat) {
    problems.emplace_back("Subor vykladu nema format numchart-texts!");
  }
  // A version given as the string "1" fails the is_number test.
  if (!json.contains("version") || !json["version"].is_number() || json["version"] != kVersion) {
    problems.emplace_back("Nepodporovana verzia suboru vykladu!");
  }
  // language is optional, but when present it must be a string that is a valid tag.
  if (json.contains("language") &&
      (!json["language"].is_string() || !IsLanguageTag(json["language"].get<std::string>()))) {
    problems.emplace_back("Jazyk suboru vykladu nie je platny!");
  }
  if (!json.contains("entries") || !json["entries"].is_array()) {
    problems.emplace_back("Subor vykladu nema zoznam poloziek entries!");
  }
  return problems;
}

// The entry an item of "entries" gives, or nothing when it lacks its shape.
std::optional<TextEntry> EntryOf(const Json& item, std::vector<std::string>& problems) {
  if (!item.is_object()) {
    problems.emplace_back("Polozka nie je objekt!");
    return std::nullopt;
  }
  // Only problems added for this item decide whether it has its shape.
  const std::size_t before = problems.size();
  for (const auto& [name, value] : item.items()) {
    if (!IsOneOf(name, kEntryProperties)) problems.push_back(UnknownProperty("polozky", name));
  }
  // A missing title is fine; a present title, like every present property here, must be a string.
  for (const std::string_view name : kEntryProperties) {
    const auto field = item.find(name);
    if (field == item.end()) {
      if (IsOneOf(name, kRequiredTexts))
        problems.push_back("Chyba vlastnost " + std::string(name) + "!");
    } else if (!field->is_string()) {
      problems.push_back("Vlastnost " + std::string(name) + " nie je text!");
    }
  }
  // Any shape problem gives no entry, so the get calls below only ever meet strings.
  if (problems.size() != before) return std::nullopt;
  // A missing title becomes "".
  return TextEntry{item["key"].get<std::string>(), item["value"].get<std::string>(),
                   item.value("title", std::string()),
                   WithLineFeeds(item["text"].get<std::string>())};
}

void ReadEntries(const Json& items, TextsFileReading& reading) {
  // The number of the first item of each key and value, for naming it at later duplicates.
  std::map<std::pair<std::string, std::string>, std::size_t> firstOfKeyAndValue;
  // Items are numbered from 1 in messages.
  for (std::size_t number = 1; number <= items.size(); ++number) {
    std::vector<std::string> problems;
    std::optional<TextEntry> entry = EntryOf(items[number - 1], problems);
    if (entry) {
      // Shape checks left problems empty here, so the entry's own checks replace them.
      problems = EntryProblems(*entry);
      const auto [first, isFirst] =
          firstOfKeyAndValue.try_emplace({entry->key, entry->value}, number);
      // Items 3 and 7 with the same key and value: item 7 gets a problem naming item 3.
      if (!isFirst) {
        problems.push_back("Rovnaky kluc a hodnota ako polozka " + std::to_string(first->second) +
                           "!");
      }
      // Entries with problems are kept too; any problem makes the whole file to be refused.
      reading.file.entries.push_back(std::move(*entry));
    }
    for (const std::string& problem : problems) {
      reading.problems.push_back("polozka " + std::to_string(number) + ": " + problem);
    }
  }
}

}  // namespace

TextsFileReading ReadTextsFile(std::string_view bytes) {
  // The size is checked before parsing, so an oversized file costs no parse.
  if (bytes.size() > kMaxTextsFileBytes) return Refused("Subor vykladu je vacsi ako 10 MB!");
  if (IsBlankFile(bytes)) return Refused("Subor vykladu je prazdny!");
  Json json;
  try {
    json = Json::parse(bytes);
  } catch (const Json::parse_error& error) {
    // The byte position the parser reports is put in the message.
    return Refused("Subor vykladu nie je platny JSON (bajt " + std::to_string(error.byte) + ")!");
  }
  if (!json.is_object()) return Refused("Subor vykladu nie je objekt JSON!");
  TextsFileReading reading;
  // Header problems do not stop entries from being read, so both kinds are reported together.
  reading.problems = HeaderProblems(json);
  if (json.contains("language") && json["language"].is_string()) {
    reading.file.language = json["language"].get<std::string>();
  }
  if (json.contains("entries") && json["entries"].is_array()) ReadEntries(json["entries"], reading);
  return reading;
}

std::string TextsFileJson(std::vector<TextEntry> entries, std::string_view language) {
  // The stable sort keeps the given order among entries that ComesBefore ranks alike.
  std::stable_sort(entries.begin(), entries.end(), ComesBefore);
  // ordered_json keeps insertion order, so format, version, language and entries appear in that
  // order.
  OrderedJson json = {{"format", kFormat}, {"version", kVersion}};
  // An empty language is left out of the file.
  if (!language.empty()) json["language"] = language;
  json["entries"] = OrderedJson::array();
  for (const TextEntry& entry : entries) {
    json["entries"].push_back(
        {{"key", entry.key}, {"value", entry.value}, {"title", entry.title}, {"text", entry.text}});
  }
  // The false keeps non-ASCII characters as UTF-8 rather than escapes, and replace substitutes
  // invalid UTF-8 instead of throwing.
  return json.dump(kIndent, ' ', false, OrderedJson::error_handler_t::replace) + "\n";
}

}  // namespace numchart
