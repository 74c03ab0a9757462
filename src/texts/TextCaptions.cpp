#include <algorithm>
#include <array>
#include <string_view>

#include "chart/ChartLayout.h"
#include "texts/TextKeys.h"

// The only file that knows where the keys' captions come from.

namespace numchart {
namespace {

struct Caption {
  std::string_view key;
  std::string_view text;
};

constexpr std::string_view kUnderBirthSurname = " sl.";

// The one-line rows by the chart's own captions; the rest as the chart's parts are called.
constexpr std::array<Caption, 39> kCaptions{{
    {"personal_number", kPersonalNumberRow.caption.text},
    {"complementary_profile", kComplementaryProfileRow.caption.text},
    {"karmic_sum", kKarmicSumRow.caption.text},
    {"karma", kKarmaRow.caption.text},
    {"outer_tarot", kOuterTarotRow.caption.text},
    {"soul_tarot", kSoulTarotRow.caption.text},
    {"saturns_cross", kSaturnsCrossRow.caption.text},
    {"self_realisation", kSelfRealisationRow.caption.text},
    {"intimate_number", kIntimateNumberRow.caption.text},
    {"compensating_number", kCompensatingNumberRow.caption.text},
    {"self_realisation_birth_surname", kSelfRealisationRow.caption.text},
    {"intimate_number_birth_surname", kIntimateNumberRow.caption.text},
    {"compensating_number_birth_surname", kCompensatingNumberRow.caption.text},
    {"weekday", kWeekdayRow.caption.text},
    {"zodiac", kZodiacRow.caption.text},
    {"zodiac_element", kZodiacElementRow.caption.text},
    {"chinese_year", kChineseYearRow.caption.text},
    {"chinese_year_element", kChineseYearElementRow.caption.text},
    {"hour", kHourRow.caption.text},
    {"hour_element", kHourElementRow.caption.text},
    {"tree", kTreeRow.caption.text},
    {"plant", kPlantRow.caption.text},
    {"childhood", kChildhoodRow.caption.text},
    {"youth", kYouthRow.caption.text},
    {"maturity", kMaturityRow.caption.text},
    {"year_of_change", kYearOfChangeRow.caption.text},
    {"yearly_vibration", kYearlyVibrationRow.caption.text},
    {"growth_tarot", kGrowthTarotRow.caption.text},
    {"month_base", "Zaklad mesiaca"},
    {"day_base", "Zaklad dna"},
    {"year_base", "Zaklad roka"},
    {"pinnacles_1", "1. vrchol"},
    {"pinnacles_2", "2. vrchol"},
    {"pinnacles_3", "3. vrchol"},
    {"pinnacles_4", "4. vrchol"},
    {"challenges", "Uskalia"},
    {"forecast_yearly_vibration", "Prognoza - rocna vibracia"},
    {"forecast_growth_tarot", "Prognoza - tarot rastu"},
    {"forecast_pinnacle", "Prognoza - vrchol"},
}};

std::string WithoutColon(std::string_view caption) {
  if (caption.ends_with(':')) caption.remove_suffix(1);
  return std::string(caption);
}

}  // namespace

std::string TextKeyCaption(std::string_view name) {
  const auto found = std::find_if(kCaptions.begin(), kCaptions.end(),
                                  [&](const Caption& caption) { return caption.key == name; });
  if (found != kCaptions.end()) {
    std::string caption = WithoutColon(found->text);
    if (name.ends_with("_birth_surname")) caption += kUnderBirthSurname;
    return caption;
  }
  const TextKey* key = FindTextKey(name);
  if (key == nullptr) return std::string(name);
  // "life_cycles_<n>" and "grid<g>_<digit>": their numbers are their last characters.
  switch (key->rule) {
    case NumberRule::kAfterColon:
      return std::string(name.substr(name.size() - 1)) + ". zivotny cyklus";
    case NumberRule::kMarksWithoutZeros:
      return std::string(kDigitGrids.titles[static_cast<std::size_t>(name[4] - '1')]) + ", cislo " +
             std::string(name.substr(name.size() - 1));
    case NumberRule::kLeadingDigits:
      break;
  }
  return std::string(name);
}

}  // namespace numchart
