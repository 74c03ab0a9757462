#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "chart/ChartLayout.h"

namespace numchart {

// What the documents call a value (its key in the JSON and the spreadsheet) and what the
// result page calls it (its caption, in the chart's Slovak without diacritics).
struct ValueName {
  std::string_view key;
  std::string_view caption;
};

// A one-line row of the chart's values and where the chart writes its text.
struct ValueRow {
  ValueName name;
  ChartPoint textAt;
  // Where the text starts otherwise: without an hour, the hour's element is not indented
  // and starts at the hour's x.
  std::optional<ChartPoint> textAtAlone;
  // A name number of the first name with the birth surname, drawn under "sl." on the row
  // of the full name's.
  bool ofBirthSurname;
};

// A row under the chart's caption, its text where the chart writes it.
constexpr ValueRow Captioned(std::string_view key, const ChartRow& row) {
  return {{key, row.caption.text}, row.textAt, std::nullopt, false};
}
constexpr ValueRow OfBirthSurname(std::string_view key, const ChartRow& row) {
  return {{key, row.caption.text}, BirthSurnameTextAt(row), std::nullopt, true};
}

// The one-line rows, each once, from the title to the growth tarot: the documents' order.
inline constexpr std::array<ValueRow, 30> kValueRows{{
    {{"title", "Udaje narodenia:"}, kTitleLine, std::nullopt, false},
    {{"date_stamp", "Datum horoskopu:"}, kDateStamp, std::nullopt, false},
    Captioned("personal_number", kPersonalNumberRow),
    Captioned("complementary_profile", kComplementaryProfileRow),
    Captioned("karmic_sum", kKarmicSumRow),
    Captioned("karma", kKarmaRow),
    Captioned("outer_tarot", kOuterTarotRow),
    Captioned("soul_tarot", kSoulTarotRow),
    Captioned("saturns_cross", kSaturnsCrossRow),
    Captioned("self_realisation", kSelfRealisationRow),
    Captioned("intimate_number", kIntimateNumberRow),
    Captioned("compensating_number", kCompensatingNumberRow),
    OfBirthSurname("self_realisation_birth_surname", kSelfRealisationRow),
    OfBirthSurname("intimate_number_birth_surname", kIntimateNumberRow),
    OfBirthSurname("compensating_number_birth_surname", kCompensatingNumberRow),
    Captioned("weekday", kWeekdayRow),
    Captioned("zodiac", kZodiacRow),
    Captioned("zodiac_element", kZodiacElementRow),
    Captioned("chinese_year", kChineseYearRow),
    Captioned("chinese_year_element", kChineseYearElementRow),
    Captioned("hour", kHourRow),
    {{"hour_element", kHourElementRow.caption.text},
     kHourElementRow.textAt,
     kHourElementWithoutHour,
     false},
    Captioned("tree", kTreeRow),
    Captioned("plant", kPlantRow),
    Captioned("childhood", kChildhoodRow),
    Captioned("youth", kYouthRow),
    Captioned("maturity", kMaturityRow),
    Captioned("year_of_change", kYearOfChangeRow),
    Captioned("yearly_vibration", kYearlyVibrationRow),
    Captioned("growth_tarot", kGrowthTarotRow),
}};

// The row's caption as the result page writes it: a birth surname's row with "sl." before
// its colon ("Cislo sebarealizacie sl.:").
std::string CaptionOf(const ValueRow& row);

// The row of that key; nothing for a key of no one-line row.
const ValueRow* FindValueRow(std::string_view key);

// The other values the chart shows, in the documents' order.
inline constexpr ValueName kLifeCyclesName{"life_cycles", kLifeCyclesRow.caption.text};
inline constexpr ValueName kTriangleName{"triangle", "Vrcholy"};
inline constexpr std::array<ValueName, 3> kTriangleBaseNames{{
    {"month_base", "Zaklad mesiaca:"},
    {"day_base", "Zaklad dna:"},
    {"year_base", "Zaklad roka:"},
}};
inline constexpr std::string_view kPinnaclesKey = "pinnacles";
inline constexpr std::array<std::string_view, 4> kPinnacleCaptions{
    "1. vrchol:", "2. vrchol:", "3. vrchol:", "4. vrchol:"};
// The label under the grids says "Uskalia: 4,1,3,3".
inline constexpr ValueName kChallengesName{"challenges", "Uskalia:"};
inline constexpr ValueName kGridsName{"grids", "Mriezky"};
// How many of a digit's marks in a grid are red: "(2 cervene)".
inline constexpr std::string_view kRedMarksCaption = "cervene";
// The sums of the first grids, each named by the digits of its line, in the order of
// GridSums: the columns', the rows', the diagonals'.
inline constexpr std::array<std::string_view, 3> kColumnSumCaptions{"1-2-3:", "4-5-6:", "7-8-9:"};
inline constexpr std::array<std::string_view, 3> kRowSumCaptions{"3-6-9:", "2-5-8:", "1-4-7:"};
inline constexpr std::array<std::string_view, 2> kDiagonalSumCaptions{"1-5-9:", "3-5-7:"};

}  // namespace numchart
