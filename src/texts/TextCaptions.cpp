#include <cctype>
#include <string_view>

#include "records/Wording.h"
#include "texts/TextKeys.h"
#include "texts/ValueColumns.h"

// The keys' captions: the value columns' own, the forecast's as its table names its columns,
// two persons' as the row they compare.

namespace numchart {
namespace {

// The forecast's texts are headed as its columns after the table's title, two persons' as
// the row they compare after "Partneri", a dash between.
constexpr Words kPairTitle{"Partneri", "Partneri"};
constexpr Words kDash{" - ", " – "};

std::string Opening(const Words& title, Wording wording) {
  return std::string(NameIn(title, wording)) + std::string(NameIn(kDash, wording));
}

// Every column's name starts with a capital letter of ASCII.
std::string ForecastCaption(const ForecastColumn& column, Wording wording) {
  std::string caption(NameIn(column, wording));
  caption.front() = static_cast<char>(std::tolower(static_cast<unsigned char>(caption.front())));
  return Opening(kForecastTitle, wording) + caption;
}

}  // namespace

std::string TextKeyCaption(std::string_view name, Wording wording) {
  const TextKey* key = FindTextKey(name);
  if (key == nullptr) return std::string(name);
  if (key->rule == NumberRule::kWholeValue) {
    return Opening(kPairTitle, wording) +
           TextKeyCaption(name.substr(kPairKeyOpening.size()), wording);
  }
  if (const ValueColumn* column = FindValueColumn(name)) {
    return std::string(NameIn(*column, wording));
  }
  if (const ForecastColumn* column = ForecastColumnOfKey(name)) {
    return ForecastCaption(*column, wording);
  }
  return std::string(name);
}

}  // namespace numchart
