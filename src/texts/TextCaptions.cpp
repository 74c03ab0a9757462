#include <cctype>
#include <optional>
#include <string_view>

#include "chart/ChartLayout.h"
#include "chart/ValueRows.h"
#include "numerology/ForecastColumns.h"
#include "texts/KeyColumns.h"
#include "texts/TextKeys.h"

// The only file that knows where the keys' captions come from: the value rows' table, the
// chart's other parts as the result page names them, the forecast's table.

namespace numchart {
namespace {

// The forecast's texts are headed as its columns, after the table's title.
constexpr std::string_view kForecastOpening = "Prognoza - ";
// Two persons' texts are headed as the row they compare, after this.
constexpr std::string_view kPairOpening = "Partneri - ";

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
  for (const ForecastColumn& column : kForecastColumns) {
    if (name.substr(0, kForecastKeyOpening.size()) == kForecastKeyOpening &&
        name.substr(kForecastKeyOpening.size()) == column.key) {
      std::string caption(column.caption);
      caption.front() =
          static_cast<char>(std::tolower(static_cast<unsigned char>(caption.front())));
      return std::string(kForecastOpening) + caption;
    }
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
    case NumberRule::kWholeValue:
      return std::string(kPairOpening) + TextKeyCaption(name.substr(kPairKeyOpening.size()));
    case NumberRule::kLeadingDigits:
      break;
  }
  return NamedCaption(name).value_or(std::string(name));
}

}  // namespace numchart
