#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "chart/ChartLayout.h"
#include "records/Wording.h"

namespace numchart {

// What the documents call a value: its key in the JSON and the spreadsheet, its caption as
// the chart, the window and the command line write it (Slovak without diacritics), and its
// heading in the client's documents (the report, the sheets, the web pages: written Slovak).
struct ValueName {
  std::string_view key;
  std::string_view caption;
  std::string_view heading;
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
constexpr ValueRow Captioned(std::string_view key, const ChartRow& row, std::string_view heading) {
  return {{key, row.caption.text, heading}, row.textAt, std::nullopt, false};
}
constexpr ValueRow OfBirthSurname(std::string_view key, const ChartRow& row,
                                  std::string_view heading) {
  return {{key, row.caption.text, heading}, BirthSurnameTextAt(row), std::nullopt, true};
}

// The one-line rows, each once, from the title to the growth tarot: the documents' order.
inline constexpr std::array<ValueRow, 30> kValueRows{{
    {{"title", "Udaje narodenia:", "Údaje narodenia"}, kTitleLine, std::nullopt, false},
    {{"date_stamp", "Datum horoskopu:", "Dátum horoskopu"}, kDateStamp, std::nullopt, false},
    Captioned("personal_number", kPersonalNumberRow, "Osobnostné číslo"),
    Captioned("complementary_profile", kComplementaryProfileRow, "Doplňujúci profil"),
    Captioned("karmic_sum", kKarmicSumRow, "Karmický súčet"),
    Captioned("karma", kKarmaRow, "Karma"),
    Captioned("outer_tarot", kOuterTarotRow, "Vonkajší tarot"),
    Captioned("soul_tarot", kSoulTarotRow, "Tarot duše"),
    Captioned("saturns_cross", kSaturnsCrossRow, "Saturnov kríž"),
    Captioned("self_realisation", kSelfRealisationRow, "Číslo sebarealizácie"),
    Captioned("intimate_number", kIntimateNumberRow, "Intímne číslo"),
    Captioned("compensating_number", kCompensatingNumberRow, "Kompenzujúce číslo"),
    OfBirthSurname("self_realisation_birth_surname", kSelfRealisationRow,
                   "Číslo sebarealizácie za slobodna"),
    OfBirthSurname("intimate_number_birth_surname", kIntimateNumberRow,
                   "Intímne číslo za slobodna"),
    OfBirthSurname("compensating_number_birth_surname", kCompensatingNumberRow,
                   "Kompenzujúce číslo za slobodna"),
    Captioned("weekday", kWeekdayRow, "Deň narodenia"),
    Captioned("zodiac", kZodiacRow, "Zvieratník"),
    Captioned("zodiac_element", kZodiacElementRow, "Nemenný živel zvieratníka"),
    Captioned("chinese_year", kChineseYearRow, "Čínsky zvieratník"),
    Captioned("chinese_year_element", kChineseYearElementRow, "Nemenný živel čínskeho roka"),
    Captioned("hour", kHourRow, "Hodina"),
    {{"hour_element", kHourElementRow.caption.text, "Nemenný živel hodiny"},
     kHourElementRow.textAt,
     kHourElementWithoutHour,
     false},
    Captioned("tree", kTreeRow, "Váš strom"),
    Captioned("plant", kPlantRow, "Vaša rastlina"),
    Captioned("childhood", kChildhoodRow, "Detstvo"),
    Captioned("youth", kYouthRow, "Dospievanie"),
    Captioned("maturity", kMaturityRow, "Rozkvet"),
    Captioned("year_of_change", kYearOfChangeRow, "Rok premeny"),
    Captioned("yearly_vibration", kYearlyVibrationRow, "Ročná vibrácia"),
    Captioned("growth_tarot", kGrowthTarotRow, "Tarot rastu"),
}};

// The challenges' label "Uskalia: 4,1,3,3" as the chart's form writes it, or headed as a client's
// document heads the challenges: "Úskalia: 4,1,3,3".
std::string ChallengesLabel(std::string label, Wording wording);

// The row's caption as the result page writes it: a birth surname's row with "sl." before
// its colon ("Cislo sebarealizacie sl.:").
std::string CaptionOf(const ValueRow& row);

// The row of that key; nothing for a key of no one-line row.
const ValueRow* FindValueRow(std::string_view key);

// The other values the chart shows, in the documents' order.
inline constexpr ValueName kLifeCyclesName{"life_cycles", kLifeCyclesRow.caption.text,
                                           "Deväťročné životné cykly"};
// One of them: "1. zivotny cyklus".
inline constexpr Words kLifeCycleWords{"zivotny cyklus", "životný cyklus"};
inline constexpr ValueName kTriangleName{"triangle", "Vrcholy", "Vrcholy"};
inline constexpr std::array<ValueName, 3> kTriangleBaseNames{{
    {"month_base", "Zaklad mesiaca:", "Základ mesiaca"},
    {"day_base", "Zaklad dna:", "Základ dňa"},
    {"year_base", "Zaklad roka:", "Základ roka"},
}};
inline constexpr std::string_view kPinnaclesKey = "pinnacles";
inline constexpr std::array<std::string_view, 4> kPinnacleCaptions{
    "1. vrchol:", "2. vrchol:", "3. vrchol:", "4. vrchol:"};
// The label under the grids says "Uskalia: 4,1,3,3".
inline constexpr ValueName kChallengesName{"challenges", "Uskalia:", "Úskalia"};
inline constexpr ValueName kGridsName{"grids", "Mriezky", "Mriežky"};
// The grids' titles as the chart draws them, in its order, and as a document heads them.
inline constexpr std::array<Words, 4> kGridTitles{{
    {kDigitGrids.titles[0], "1. mriežka"},
    {kDigitGrids.titles[1], "2. mriežka"},
    {kDigitGrids.titles[2], "3. mriežka"},
    {kDigitGrids.titles[3], "3. mriežka za slobodna"},
}};
// The parts of a grid: its title, a digit's cell ("cislo 5"), how many of the digit's marks
// are red ("(2 cervene)"), a sum of a line.
inline constexpr Words kGridTitleWords{"nazov", "názov"};
inline constexpr Words kGridCellWords{"cislo", "číslo"};
inline constexpr Words kRedMarksWords{"cervene", "červené"};
inline constexpr Words kGridSumWords{"sucet", "súčet"};
// The sums of the first grids, each named by the digits of its line, in the order of
// GridSums: the columns', the rows', the diagonals'.
inline constexpr std::array<std::string_view, 3> kColumnSumCaptions{"1-2-3:", "4-5-6:", "7-8-9:"};
inline constexpr std::array<std::string_view, 3> kRowSumCaptions{"3-6-9:", "2-5-8:", "1-4-7:"};
inline constexpr std::array<std::string_view, 2> kDiagonalSumCaptions{"1-5-9:", "3-5-7:"};

}  // namespace numchart
