#include <algorithm>
#include <array>
#include <optional>
#include <string_view>

#include "chart/ChartLayout.h"
#include "chart/ValueRows.h"
#include "texts/TextKeys.h"

// The only file that knows where the keys' captions come from: the value rows' table, the
// chart's other parts as the result page names them, the forecast's table.

namespace numchart {
namespace {

struct Caption {
  std::string_view key;
  std::string_view text;
};

constexpr std::array<Caption, 3> kForecastCaptions{{
    {"forecast_yearly_vibration", "Prognoza - rocna vibracia"},
    {"forecast_growth_tarot", "Prognoza - tarot rastu"},
    {"forecast_pinnacle", "Prognoza - vrchol"},
}};

std::string WithoutColon(std::string_view caption) {
  if (caption.ends_with(':')) caption.remove_suffix(1);
  return std::string(caption);
}

// "life_cycles_<n>", "pinnacles_<n>" and "grid<g>_<digit>" end in their number.
std::size_t Number(std::string_view name) { return static_cast<std::size_t>(name.back() - '0'); }

std::optional<std::string> NamedCaption(std::string_view name) {
  if (const ValueRow* row = FindValueRow(name)) return WithoutColon(CaptionOf(*row));
  for (const ValueName& base : kTriangleBaseNames) {
    if (base.key == name) return WithoutColon(base.caption);
  }
  if (name.starts_with(kPinnaclesKey)) return WithoutColon(kPinnacleCaptions[Number(name) - 1]);
  if (name == kChallengesName.key) return WithoutColon(kChallengesName.caption);
  for (const Caption& caption : kForecastCaptions) {
    if (caption.key == name) return std::string(caption.text);
  }
  return std::nullopt;
}

}  // namespace

std::string TextKeyCaption(std::string_view name) {
  const TextKey* key = FindTextKey(name);
  if (key == nullptr) return std::string(name);
  switch (key->rule) {
    case NumberRule::kAfterColon:
      return std::to_string(Number(name)) + ". zivotny cyklus";
    case NumberRule::kMarksWithoutZeros:
      return std::string(kDigitGrids.titles[static_cast<std::size_t>(name[4] - '1')]) + ", cislo " +
             std::to_string(Number(name));
    case NumberRule::kLeadingDigits:
      break;
  }
  return NamedCaption(name).value_or(std::string(name));
}

}  // namespace numchart
