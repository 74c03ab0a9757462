#include "run/FieldChecks.h"

#include <array>
#include <string_view>

#include "records/Bytes.h"
#include "records/ScratchText.h"

namespace numchart {
namespace {

constexpr std::string_view kTagCharacters = "#()!@$*^&<>?+=[]~|";

struct FieldLimit {
  const std::string RunFields::*field;
  std::size_t maximum;
  const char* message;
};

// The date fields hold as many characters as the window lets a person type; the texts that
// pass through the scratch list hold as many as it has entries.
constexpr std::array<FieldLimit, 6> kFieldLimits{{
    {&RunFields::day, 2, "Den narodenia ma najviac 2 cislice!"},
    {&RunFields::month, 2, "Mesiac narodenia ma najviac 2 cislice!"},
    {&RunFields::year, 4, "Rok narodenia ma najviac 4 cislice!"},
    {&RunFields::fullName, ScratchText::kCapacity, "Meno a priezvisko ma najviac 100 znakov!"},
    {&RunFields::birthSurname, ScratchText::kCapacity, "Rodne priezvisko ma najviac 100 znakov!"},
    {&RunFields::hour, ScratchText::kCapacity, "Hodina narodenia ma najviac 100 znakov!"},
}};

struct NameField {
  const std::string RunFields::*field;
  const char* caption;
};

constexpr std::array<NameField, 2> kNameFields{{
    {&RunFields::fullName, "Meno a priezvisko"},
    {&RunFields::birthSurname, "Rodne priezvisko"},
}};

std::optional<std::string> ForbiddenCharacter(const std::string& text, const char* caption) {
  for (char c : text) {
    const int b = ByteValue(c);
    if (b < ' ') {
      return "Riadiaci znak (kod " + Decimal(b) + ") v poli " + caption + " nie je dovoleny!";
    }
    if (kTagCharacters.find(c) != std::string_view::npos) {
      return std::string("Znak ") + c + " v poli " + caption + " nie je dovoleny!";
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

}  // namespace

std::optional<std::string> CheckFields(const RunFields& fields) {
  for (const FieldLimit& limit : kFieldLimits) {
    if ((fields.*limit.field).size() > limit.maximum) return limit.message;
  }
  for (const NameField& name : kNameFields) {
    if (auto message = ForbiddenCharacter(fields.*name.field, name.caption)) return message;
  }
  if (LetterRecordLength(fields) > static_cast<std::size_t>(ScratchText::kCapacity)) {
    return "Meno a rodne priezvisko su spolu pridlhe (najviac 97 pismen)!";
  }
  return std::nullopt;
}

std::string UnencodableCharacterMessage(std::string_view character, std::string_view caption) {
  return "Znak \"" + std::string(character) + "\" v poli " + std::string(caption) +
         " sa neda zapisat v kodovani windows-1250!";
}

}  // namespace numchart
