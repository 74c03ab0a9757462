#include <cctype>
#include <string_view>

#include "texts/TextKeys.h"
#include "texts/ValueColumns.h"

// The keys' captions: the value columns' own, the forecast's as its table names its columns,
// two persons' as the row they compare.

namespace numchart {
namespace {

// The forecast's texts are headed as its columns, after the table's title.
constexpr std::string_view kForecastOpening = "Prognoza - ";
// Two persons' texts are headed as the row they compare, after this.
constexpr std::string_view kPairOpening = "Partneri - ";

std::string ForecastCaption(const ForecastColumn& column) {
  std::string caption(column.caption);
  caption.front() = static_cast<char>(std::tolower(static_cast<unsigned char>(caption.front())));
  return std::string(kForecastOpening) + caption;
}

}  // namespace

std::string TextKeyCaption(std::string_view name) {
  const TextKey* key = FindTextKey(name);
  if (key == nullptr) return std::string(name);
  if (key->rule == NumberRule::kWholeValue) {
    return std::string(kPairOpening) + TextKeyCaption(name.substr(kPairKeyOpening.size()));
  }
  if (const ValueColumn* column = FindValueColumn(name)) return column->caption;
  if (const ForecastColumn* column = ForecastColumnOfKey(name)) return ForecastCaption(*column);
  return std::string(name);
}

}  // namespace numchart
