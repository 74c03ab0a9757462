#include "run/FieldChecks.h"

#include <array>
#include <string_view>

#include "records/Bytes.h"
#include "records/RecordTags.h"
#include "records/ScratchText.h"
#include "run/FieldTable.h"

namespace numchart {
namespace {

// The names go into the header: a record tag in one would be found before its own record.
constexpr std::array kNameFields{&FieldOf("name"), &FieldOf("birth_surname")};

// The letter values of both names share the scratch list with the blank before the last
// word, ":" and "#".
constexpr int kMostNameLetters = ScratchText::kCapacity - 3;

std::optional<std::string> ForbiddenCharacter(const std::string& text, std::string_view caption) {
  for (char c : text) {
    const int b = ByteValue(c);
    if (b < ' ') {
      return "Riadiaci znak (kod " + Decimal(b) + ") v poli " + std::string(caption) +
             " nie je dovoleny!";
    }
    if (kTagsKeptOutOfNames.find(c) != std::string_view::npos) {
      return std::string("Znak ") + c + " v poli " + std::string(caption) + " nie je dovoleny!";
    }
  }
  return std::nullopt;
}

std::size_t CountLetters(std::string_view text) {
  std::size_t letters = 0;
  for (char c : text) letters += IsAsciiLetter(ByteValue(c)) ? 1 : 0;
  return letters;
}

// The letter values of both names with the blank before the last word, ":" and "#": what
// the letter-value record carries after its tag, and what the scratch list must hold.
std::size_t LetterRecordLength(const RunFields& fields) {
  const std::string_view name = fields.fullName;
  const std::size_t firstBlank = name.find(' ');
  const std::size_t lastBlank = name.rfind(' ');
  const bool split =
      firstBlank != std::string_view::npos && CountLetters(name.substr(lastBlank)) > 0;
  return CountLetters(name) + (split ? 1 : 0) + CountLetters(fields.birthSurname) + 2;
}

// Empty (this year) or a year of 1900 to 2200 in digits.
bool IsYearOfChart(const std::string& text) {
  if (text.empty()) return true;
  if (text.size() > 4 || text.find_first_not_of("0123456789") != std::string::npos) return false;
  const int year = std::stoi(text);
  return year >= kFirstYearOfChart && year <= kLastYearOfChart;
}

}  // namespace

std::optional<std::string> CheckFields(const RunFields& fields) {
  for (const FieldRow& field : kFields) {
    if (!field.lengthName.empty() && (fields.*field.runText).size() > field.maxLength) {
      return TooLongMessage(field);
    }
  }
  for (const FieldRow* name : kNameFields) {
    if (auto message = ForbiddenCharacter(fields.*name->runText, name->caption)) return message;
  }
  if (!IsYearOfChart(fields.forecastYear)) return kBadYearOfChartMessage;
  if (LetterRecordLength(fields) > static_cast<std::size_t>(ScratchText::kCapacity)) {
    return "Meno a rodne priezvisko su spolu pridlhe (najviac " + Decimal(kMostNameLetters) +
           " pismen)!";
  }
  return std::nullopt;
}

std::string UnencodableCharacterMessage(std::string_view character, std::string_view caption) {
  return "Znak \"" + std::string(character) + "\" v poli " + std::string(caption) +
         " sa neda zapisat v kodovani windows-1250!";
}

}  // namespace numchart
