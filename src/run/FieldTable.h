#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "records/ScratchText.h"
#include "run/RunFields.h"

namespace numchart {

// The texts of the window's fields as a person typed them (UTF-8).
struct FieldTexts {
  std::optional<std::string> day, month, year;  // left out: a field never focused
  std::string name, birthSurname, hour, place;
  std::string forecastYear;  // the year of the chart; empty: this year
};

enum class FieldKind {
  kDate,         // digits only; leaving the field drops leading zeros, empty becomes "0"
  kText,         // any text windows-1250 can hold
  kYearOfChart,  // digits only, never normalised: empty means this year
};

// One input field, as every front end names it. The key is also the batch file's column,
// the web form's and query's key and the JSON document's.
struct FieldRow {
  std::string_view key;
  std::string_view cliOption;
  std::string_view caption;       // how messages name it
  std::string_view label;         // what stands beside it: the window's label, a date part
  std::string_view labelHeading;  // the same on the web form (written Slovak)
  std::string_view objectName;    // the window's control
  std::string_view listCaption;   // its column in the Kartoteka's list; empty: none of its own
  std::size_t maxLength;          // the most characters the run takes; 0: no limit
  std::string_view lengthName;    // how the message refusing a longer text names it; empty: the
                                  // run refuses none
  FieldKind kind;
  std::variant<std::optional<std::string> FieldTexts::*, std::string FieldTexts::*> text;
  std::string RunFields::*runText;
};

// The texts that pass through the scratch list hold as many characters as it has entries;
// the date fields as many as the window lets a person type.
inline constexpr std::array<FieldRow, 8> kFields{{
    {"day", "--day", "Den narodenia", "den", "deň", "Input1", "", 2, "Den narodenia",
     FieldKind::kDate, &FieldTexts::day, &RunFields::day},
    {"month", "--month", "Mesiac narodenia", "mesiac", "mesiac", "Input2", "", 2,
     "Mesiac narodenia", FieldKind::kDate, &FieldTexts::month, &RunFields::month},
    {"year", "--year", "Rok narodenia", "rok", "rok", "Input3", "", 4, "Rok narodenia",
     FieldKind::kDate, &FieldTexts::year, &RunFields::year},
    {"name", "--name", "Meno a priezvisko", "Meno a priezvisko:", "Meno a priezvisko:", "I_Meno",
     "Meno a priezvisko", ScratchText::kCapacity, "Meno a priezvisko", FieldKind::kText,
     &FieldTexts::name, &RunFields::fullName},
    {"birth_surname", "--birth-surname", "Rodne priezvisko", "Rodne priezvisko:",
     "Rodné priezvisko:", "I_Rodne", "Rodne priezvisko", ScratchText::kCapacity, "Rodne priezvisko",
     FieldKind::kText, &FieldTexts::birthSurname, &RunFields::birthSurname},
    {"hour", "--hour", "Hodina PCH", "Hodina PCH:", "Hodina PCH:", "I_Hodina", "",
     ScratchText::kCapacity, "Hodina narodenia", FieldKind::kText, &FieldTexts::hour,
     &RunFields::hour},
    {"place", "--place", "Miesto narodenia", "Miesto narodenia:", "Miesto narodenia:", "I_Mesto",
     "Miesto", 0, "", FieldKind::kText, &FieldTexts::place, &RunFields::place},
    {"forecast_year", "--forecast-year", "Rok prognozy", "Rok prognozy:", "Rok prognózy:", "I_Rok",
     "", 4, "", FieldKind::kYearOfChart, &FieldTexts::forecastYear, &RunFields::forecastYear},
}};

// The seven fields of a person, the year of the chart left out: they come first.
inline constexpr std::size_t kPersonFieldCount = static_cast<std::size_t>(
    std::count_if(kFields.begin(), kFields.end(),
                  [](const FieldRow& field) { return field.kind != FieldKind::kYearOfChart; }));
static_assert(std::all_of(kFields.begin() + kPersonFieldCount, kFields.end(),
                          [](const FieldRow& field) {
                            return field.kind == FieldKind::kYearOfChart;
                          }),
              "the fields of a person come before the year of the chart");

// Whether only digits can be typed into the field.
constexpr bool TakesDigitsOnly(const FieldRow& field) { return field.kind != FieldKind::kText; }

// The message refusing a text longer than the field takes: "Rok narodenia ma najviac 4
// cislice!".
std::string TooLongMessage(const FieldRow& field);

// The field's text, an empty one for a date field never given.
std::string TextOf(const FieldTexts& texts, const FieldRow& field);

// Whether the field was given at all: a date field never focused was not.
bool IsGiven(const FieldTexts& texts, const FieldRow& field);

// Sets the field's text; a date field counts as given.
void SetText(FieldTexts& texts, const FieldRow& field, std::string text);

// The field with this key, or nothing.
constexpr const FieldRow* FieldWithKey(std::string_view key) {
  for (const FieldRow& field : kFields) {
    if (field.key == key) return &field;
  }
  return nullptr;
}

// The field with this key, which must be in the table.
constexpr const FieldRow& FieldOf(std::string_view key) { return *FieldWithKey(key); }

}  // namespace numchart
